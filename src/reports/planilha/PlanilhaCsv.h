#pragma once
// The spreadsheet as CSV for spreadsheets set to Brazilian Portuguese:
// UTF-8 with a byte-order mark, ";" between fields, CR LF, amounts with a
// decimal comma and no thousands point, dates and codes as the report
// prints them.
#include "reports/planilha/Planilha.h"

namespace qarpa::relatorio {

void GravaCsv(const Planilha& planilha, const QString& arquivo, const std::function<bool()>& cancelado);

}  // namespace qarpa::relatorio
