#include "cli/ComandoRelatorio.h"

#include "cli/ComandoExportar.h"
#include "cli/SaidaTerminal.h"
#include "cli/SessaoCli.h"
#include "common/Excecoes.h"
#include "data/BaseDados.h"
#include "errors/TfrmAppException.h"
#include "reports/motor/Desenho.h"
#include "reports/planilha/Planilha.h"

#include <QFileInfo>

#include <algorithm>

namespace qarpa::cli {

const AnexoCli AnexosCli[3] = {
    {"leis", &GeraLeis},
    {"repasses", &GeraRepasses},
    {"rreo07", &GeraRREO07},
};

bool AnexoConhecido(const QString& nome) {
    for (const AnexoCli& anexo : AnexosCli)
        if (nome == QLatin1String(anexo.nome)) return true;
    return false;
}

int GravaRelatorio(const ContextoRelatorio& contexto, const FormasRelatorio& formas) {
    const QString& arquivo = contexto.opcoes.saida;
    const QString caminho = QFileInfo(arquivo).absoluteFilePath();
    try {
        if (contexto.opcoes.formato == FormatoSaida::Csv) {
            const relatorio::Planilha planilha = formas.planilha();
            relatorio::GravaPlanilha(planilha, arquivo);
            Imprime(QString::fromUtf8("Planilha gravada em %1 (%2 linha(s)).").arg(caminho).arg(planilha.linhas));
        } else {
            const relatorio::Documento documento = formas.documento();
            relatorio::GravaPdf(documento, arquivo, formas.titulo);
            Imprime(QString::fromUtf8("Relatório gravado em %1 (%2 página(s)).").arg(caminho).arg(documento.paginas.size()));
        }
    } catch (const ErroArquivo& erro) {
        Imprime(erro.mensagem());
        return SaidaFalha;
    }
    return SaidaSucesso;
}

int Relatorio(const OpcoesRelatorio& opcoes) {
    // The options admit only the annexes of the table.
    const AnexoCli* anexo = std::find_if(std::begin(AnexosCli), std::end(AnexosCli), [&opcoes](const AnexoCli& candidato) {
        return opcoes.anexo == QLatin1String(candidato.nome);
    });

    SessaoCli sessao(opcoes.config);
    SaidaTerminal& saida = sessao.saida;
    TDM& dm = sessao.dm;
    try {
        dm.Conexao.Open();
        const QString ano = LeCabecalho(dm).MEXER;
        ContextoRelatorio contexto{dm, saida, opcoes, CalculaPeriodo(opcoes.mesDe, opcoes.mesAte, ano)};
        const int codigo = anexo->gera(contexto);
        return saida.finalizacaoPedida() && codigo == SaidaSucesso ? SaidaFalha : codigo;
    } catch (const std::exception& erro) {
        // What the report leaves uncaught reaches the application's handler.
        TfrmAppException(saida, saida).AppException(erro);
        return SaidaFalha;
    }
}

}  // namespace qarpa::cli
