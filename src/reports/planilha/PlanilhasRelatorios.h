#pragma once
// The three reports as spreadsheets: the columns titled as printed (a
// spanning heading joined with the ones below it), one row per printed line
// and the same amounts the PDF prints. The period is the report's DT1 and DT2.
// The spreadsheet reads the report when it is written: keep the report until
// then (a temporary report is refused).
#include "reports/calculo/ExecucaoRREO07.h"
#include "reports/calculo/MapaLeisDecretos.h"
#include "reports/calculo/Repasses.h"
#include "reports/planilha/Planilha.h"

namespace qarpa::relatorio {

// Kinds of row: "Poder", "Órgão", "Intra-orçamentário" and "Total".
Planilha PlanilhaRREO07(const RelatorioRREO07& relatorio, const PeriodoRelatorio& periodo);
Planilha PlanilhaRREO07(RelatorioRREO07&&, const PeriodoRelatorio&) = delete;

// Kinds of row: "Decreto", and "Total" for the column sums when there is a line.
Planilha PlanilhaMapaLeisDecretos(const MapaLeisDecretos& mapa, const PeriodoRelatorio& periodo);
Planilha PlanilhaMapaLeisDecretos(MapaLeisDecretos&&, const PeriodoRelatorio&) = delete;

// Kinds of row: "Mês", and "Total" for the column sums when there is a line.
Planilha PlanilhaRepasses(const Repasses& repasses, const PeriodoRelatorio& periodo);
Planilha PlanilhaRepasses(Repasses&&, const PeriodoRelatorio&) = delete;

}  // namespace qarpa::relatorio
