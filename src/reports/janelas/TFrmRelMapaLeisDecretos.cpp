/*
 * Hooks the laws and decrees map into JanelaRelatorioEntidade. The constructor passes the window's
 * names and titles to the base. Prepara, given the period and the entity choice, bundles the map's
 * preparation with its reader, its paged document builder and its spreadsheet builder into the
 * base's stages.
 */
#include "reports/janelas/TFrmRelMapaLeisDecretos.h"

#include "reports/layouts/LayoutMapaLeisDecretos.h"
#include "reports/planilha/PlanilhasRelatorios.h"

namespace qarpa {

namespace {

// Runs PreparaMapaLeisDecretos at once and passes the other three as function pointers, together
// with the period built from dt1 and dt2.
JanelaRelatorioEntidade::Etapas Prepara(TDM& dm, const QString& dt1, const QString& dt2,
                                        const relatorio::EscolhaEntidade& escolha)
{
    return JanelaRelatorioEntidade::EtapasDe(relatorio::PreparaMapaLeisDecretos(dm, dt1, dt2, escolha), &relatorio::LeMapaLeisDecretos,
                                             &relatorio::DocumentoMapaLeisDecretosPorPagina,
                                             &relatorio::PlanilhaMapaLeisDecretos, PeriodoRelatorio{dt1, dt2});
}

}  // namespace

TFrmRelMapaLeisDecretos::TFrmRelMapaLeisDecretos(ServicosRelatorio servicos, relatorio::EscolhaEntidade escolha,
                                                 QWidget* parent)
    : JanelaRelatorioEntidade(servicos, std::move(escolha),
                              {"FrmRelMapaLeisDecretos", QStringLiteral("Leis e Decretos"),
                               QStringLiteral("MAPA DEMONSTRATIVO DAS LEIS E DECRETOS"), relatorio::TituloMapa, &Prepara},
                              parent)
{
}

}  // namespace qarpa
