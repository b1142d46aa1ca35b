// The map of laws and decrees and the transfers report on the command line:
// --entidade chooses one entity, its absence the consolidated body. A refusal
// prints its message and writes no file.
#include "cli/ComandoRelatorio.h"
#include "cli/Imprime.h"
#include "cli/SaidaPrograma.h"
#include "cli/SinaisTermino.h"
#include "data/BaseDados.h"
#include "reports/calculo/EscolhaEntidade.h"
#include "reports/layouts/LayoutMapaLeisDecretos.h"
#include "reports/layouts/LayoutRepasses.h"
#include "reports/planilha/PlanilhasRelatorios.h"

namespace qarpa::cli {
namespace {

relatorio::EscolhaEntidade Escolha(const OpcoesRelatorio& opcoes)
{
    return {opcoes.entidade ? 1 : 0, opcoes.entidade.value_or(QString())};
}

// Database errors pass on to the command's handler (exit 3).
template <typename Relatorio>
int Gera(ContextoRelatorio& contexto,
         Relatorio (*calcula)(TDM&, const QString&, const QString&, const relatorio::EscolhaEntidade&),
         relatorio::Documento (*documenta)(const Relatorio&, const relatorio::AndamentoPaginas&),
         relatorio::Planilha (*tabula)(const Relatorio&, const PeriodoRelatorio&), const QString& titulo)
{
    const PeriodoRelatorio& periodo = contexto.periodo;
    try {
        const auto relatorio = [&] {
            const InterrupcaoPorSinal interrupcao(contexto.sinais, contexto.dm.Conexao.anexo());
            return calcula(contexto.dm, periodo.DT1, periodo.DT2, Escolha(contexto.opcoes));
        }();
        return GravaRelatorio(contexto, {[&](const relatorio::AndamentoPaginas& andamento) {
                                             return documenta(relatorio, andamento);
                                         },
                                         [&] { return tabula(relatorio, periodo); }, titulo});
    } catch (const relatorio::EntidadeNaoCadastrada& recusa) {
        // Refused as "exportar" refuses it: a wrong option, before any work.
        return RecusaEntidadeNaoCadastrada(recusa.numero());
    } catch (const relatorio::RelatorioRecusado& recusa) {
        contexto.dm.dialogos().mensagem(recusa.caixa());
        return SaidaPreChecagem;
    }
}

}  // namespace

int GeraLeis(ContextoRelatorio& contexto)
{
    return Gera(contexto, &relatorio::CalculaMapaLeisDecretos, &relatorio::DocumentoMapaLeisDecretosPorPagina,
                &relatorio::PlanilhaMapaLeisDecretos, relatorio::TituloMapa);
}

int GeraRepasses(ContextoRelatorio& contexto)
{
    return Gera(contexto, &relatorio::CalculaRepasses, &relatorio::DocumentoRepassesPorPagina,
                &relatorio::PlanilhaRepasses, relatorio::TituloRepasses);
}

}  // namespace qarpa::cli
