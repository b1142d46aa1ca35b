#include "cli/ComandoRelatorio.h"

#include "cli/ComandoExportar.h"
#include "cli/SaidaTerminal.h"
#include "cli/SessaoCli.h"
#include "common/Excecoes.h"
#include "data/BaseDados.h"
#include "errors/TfrmAppException.h"
#include "reports/motor/Desenho.h"

#include <QFileInfo>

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
    const AnexoCli* anexo = nullptr;
    for (const AnexoCli& candidato : AnexosCli)
        if (opcoes.anexo == QLatin1String(candidato.nome)) anexo = &candidato;
    if (!anexo || !anexo->gera) {
        Imprime(QString::fromUtf8("qarpa-cli: o relatório %1 ainda não está disponível").arg(opcoes.anexo));
        return SaidaFalha;
    }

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
