/*
 * Hooks the transfers report into JanelaRelatorioEntidade. The constructor gives the base its
 * names and titles. Prepara turns the period and the entity choice into the stages that prepare,
 * read, paginate and export the transfers.
 */
#include "reports/janelas/TFrmRelRepasses.h"

#include "reports/layouts/LayoutRepasses.h"
#include "reports/planilha/PlanilhasRelatorios.h"

namespace qarpa {

namespace {

// Only PreparaRepasses runs here; the reader, the paged builder and the spreadsheet builder go as
// function pointers with the period.
JanelaRelatorioEntidade::Etapas Prepara(TDM& dm, const QString& dt1, const QString& dt2,
                                        const relatorio::EscolhaEntidade& escolha)
{
    return JanelaRelatorioEntidade::EtapasDe(relatorio::PreparaRepasses(dm, dt1, dt2, escolha), &relatorio::LeRepasses,
                                             &relatorio::DocumentoRepassesPorPagina,
                                             &relatorio::PlanilhaRepasses, PeriodoRelatorio{dt1, dt2});
}

}  // namespace

TFrmRelRepasses::TFrmRelRepasses(ServicosRelatorio servicos, relatorio::EscolhaEntidade escolha, QWidget* parent)
    : JanelaRelatorioEntidade(servicos, std::move(escolha),
                              {"FrmRelRepasses", QStringLiteral("REPASSES PELA PREFEITURA"),
                               QStringLiteral("REPASSES PELA PREFEITURA"), relatorio::TituloRepasses, &Prepara},
                              parent)
{
}

}  // namespace qarpa
