#include "cli/ComandoRelatorio.h"

#include "cli/ComandoExportar.h"
#include "cli/SaidaTerminal.h"
#include "cli/SessaoCli.h"
#include "common/Excecoes.h"
#include "data/BaseDados.h"
#include "errors/TfrmAppException.h"
#include "reports/motor/Desenho.h"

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

int GravaRelatorio(const ContextoRelatorio& contexto, const relatorio::Documento& documento, const QString& titulo) {
    try {
        relatorio::GravaPdf(documento, contexto.opcoes.saida, titulo);
    } catch (const ErroArquivo& erro) {
        Imprime(erro.mensagem());
        return SaidaFalha;
    }
    Imprime(QString::fromUtf8("Relatório gravado em %1 (%2 página(s)).")
                .arg(QFileInfo(contexto.opcoes.saida).absoluteFilePath())
                .arg(documento.paginas.size()));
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
