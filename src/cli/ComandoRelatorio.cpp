#include "cli/ComandoRelatorio.h"

#include "cli/ComandoExportar.h"
#include "cli/SaidaTerminal.h"
#include "cli/SessaoCli.h"
#include "cli/SinaisTermino.h"
#include "common/DestinoArquivo.h"
#include "common/Excecoes.h"
#include "data/BaseDados.h"
#include "errors/TfrmAppException.h"
#include "reports/motor/Desenho.h"

#include <QFileInfo>

namespace qarpa::cli {

const AnexoCli AnexosCli[3] = {
    {"leis", &GeraLeis, true},
    {"repasses", &GeraRepasses, true},
    {"rreo07", &GeraRREO07, false},
};

const AnexoCli* AnexoDaLinhaDeComando(const QString& nome) {
    for (const AnexoCli& anexo : AnexosCli)
        if (nome == QLatin1String(anexo.nome)) return &anexo;
    return nullptr;
}

int GravaRelatorio(const ContextoRelatorio& contexto, const relatorio::Documento& documento, const QString& titulo) {
    try {
        relatorio::GravaPdf(documento, contexto.opcoes.saida, titulo,
                            [&sinais = contexto.sinais] { return sinais.recebido(); });
    } catch (const ErroArquivo& erro) {
        Imprime(erro.mensagem());
        return SaidaFalha;
    }
    Imprime(QString::fromUtf8("Relatório gravado em %1 (%2 página(s)).")
                .arg(QFileInfo(contexto.opcoes.saida).absoluteFilePath())
                .arg(documento.paginas.size()));
    return SaidaSucesso;
}

namespace {

int Cancelado() {
    Imprime(QString::fromUtf8("Relatório cancelado: o programa recebeu um sinal de término. Nenhum arquivo foi gravado."));
    return SaidaFalha;
}

}  // namespace

int Relatorio(const OpcoesRelatorio& opcoes, SinaisTermino& sinais) {
    // The options admit only the annexes of the table.
    const AnexoCli* anexo = AnexoDaLinhaDeComando(opcoes.anexo);
    // Refused before the work, not after it.
    try {
        ExigeDestinoArquivoComum(opcoes.saida);
    } catch (const ErroArquivo& erro) {
        Imprime(erro.mensagem());
        return SaidaFalha;
    }

    SessaoCli sessao(opcoes.config);
    SaidaTerminal& saida = sessao.saida;
    TDM& dm = sessao.dm;
    try {
        dm.Conexao.Open();
        const QString ano = LeCabecalho(dm).MEXER;
        ContextoRelatorio contexto{dm, saida, opcoes, CalculaPeriodo(opcoes.mesDe, opcoes.mesAte, ano), sinais};
        const int codigo = anexo->gera(contexto);
        return saida.finalizacaoPedida() && codigo == SaidaSucesso ? SaidaFalha : codigo;
    } catch (const std::exception& erro) {
        // A signal's interrupted statement needs no explanation of its own.
        if (sinais.recebido()) return Cancelado();
        // What the report leaves uncaught reaches the application's handler.
        TfrmAppException(saida, saida).AppException(erro);
        return SaidaFalha;
    }
}

}  // namespace qarpa::cli
