#include "cli/ComandoRelatorio.h"

#include "cli/SaidaPrograma.h"
#include "cli/SaidaTerminal.h"
#include "cli/SessaoCli.h"
#include "cli/SinaisTermino.h"
#include "common/DestinoArquivo.h"
#include "common/Excecoes.h"
#include "data/BaseDados.h"
#include "errors/TfrmAppException.h"
#include "reports/motor/Desenho.h"
#include "reports/planilha/Planilha.h"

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

int GravaRelatorio(const ContextoRelatorio& contexto, const FormasRelatorio& formas) {
    const QString& arquivo = contexto.opcoes.saida;
    const QString caminho = QFileInfo(arquivo).absoluteFilePath();
    try {
        const auto recebido = [&sinais = contexto.sinais] { return sinais.recebido(); };
        if (contexto.opcoes.formato != FormatoSaida::Pdf) {
            const relatorio::Planilha planilha = formas.planilha();
            relatorio::GravaPlanilha(planilha, arquivo, recebido);
            Imprime(QString::fromUtf8("Planilha gravada em %1 (%2 linha(s)).").arg(caminho).arg(planilha.linhas));
        } else {
            const relatorio::Documento documento = formas.documento([&recebido](int) {
                if (recebido()) throw Abortado();
            });
            relatorio::GravaPdf(documento, arquivo, formas.titulo, recebido);
            Imprime(QString::fromUtf8("Relatório gravado em %1 (%2 página(s)).").arg(caminho).arg(documento.paginas.size()));
        }
    } catch (const ErroArquivo& erro) {
        Imprime(erro.mensagem());
        return SaidaFalha;
    }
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
