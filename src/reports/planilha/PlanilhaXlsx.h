#pragma once
// The spreadsheet as an Excel workbook of one sheet, with typed cells:
// amounts are numbers shown #.##0,00, dates are dates shown dd/mm/aaaa,
// codes and names are texts (never formulas). The heading row is bold, the
// rows above it stay in view, an autofilter sits on it, the columns fit
// their titles and values, and the totals rows are bold. Rows stream to
// disk as they are written, so memory stays flat however long the report.
#include "reports/planilha/Planilha.h"

namespace qarpa::relatorio {

// Joins the values of a line above the table ("01/01/2016 - 31/12/2016").
inline const QString SeparadorCabecalhoXlsx = QStringLiteral(" - ");

void GravaXlsx(const Planilha& planilha, const QString& arquivo, const std::function<bool()>& cancelado);

}  // namespace qarpa::relatorio
