// Annex 7 on the command line: the window's run with the terminal in place
// of the boxes, the wait window and the preview.
#include "cli/ComandoRelatorio.h"
#include "cli/SaidaPrograma.h"
#include "cli/SaidaTerminal.h"
#include "cli/SinaisTermino.h"
#include "common/Excecoes.h"
#include "data/BaseDados.h"
#include "data/ConsultasErroBanco.h"
#include "errors/TipoErro.h"
#include "errors/Trata_ErroGravacao.h"
#include "reports/layouts/LayoutRREO07.h"
#include "reports/planilha/PlanilhasRelatorios.h"

namespace qarpa::cli {

int GeraRREO07(ContextoRelatorio& contexto) {
    TDM& dm = contexto.dm;
    const std::optional<QString> recusa = [&dm, &contexto] {
        const InterrupcaoPorSinal interrupcao(contexto.sinais, dm.Conexao.anexo());
        return ValidaRREO07(dm.Conexao.anexo());
    }();
    if (recusa) {
        dm.dialogos().mensagem({QString::fromUtf8("Atenção"), *recusa, Icone::Aviso, Dono::Aplicacao});
        return SaidaPreChecagem;
    }
    qarpa::RelatorioRREO07 relatorio;
    try {
        const InterrupcaoPorSinal interrupcao(contexto.sinais, dm.Conexao.anexo());
        // Between two statements the signal has none to interrupt.
        relatorio = ExecutaRREO07(dm, contexto.periodo, [&sinais = contexto.sinais](int, int) {
            if (sinais.recebido()) throw Abortado();
        });
    } catch (const std::exception& erro) {
        if (contexto.sinais.recebido()) throw;
        ConsultasErroBanco consultas;
        Trata_ErroGravacao(MensagemDoErro(erro), contexto.saida, consultas, contexto.saida);
        return SaidaFalha;
    }
    if (const QString aviso = AvisoForaDoRelatorio(relatorio.calculo.fora); !aviso.isEmpty())
        Imprime(QString::fromUtf8("Atenção: ") + aviso);
    return GravaRelatorio(contexto,
                          {[&relatorio](const relatorio::AndamentoPaginas& andamento) {
                               return DocumentoRREO07(relatorio.legendas, relatorio.calculo.linhas, andamento);
                           },
                           [&] { return qarpa::relatorio::PlanilhaRREO07(relatorio, contexto.periodo); },
                           QString::fromUtf8("RREO - Anexo VII - Demonstrativo dos Restos a Pagar por Poder e Órgão")});
}

}  // namespace qarpa::cli
