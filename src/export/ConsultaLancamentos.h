#pragma once
// The journal-entry statement of record 100.
#include <QString>

namespace qarpa {

class ExportacaoEvarda;

// The entry statement, the run's Filtro, one blank and, for the budget-law
// file, the order by key. Filtro holds only checked integers and the
// period's dates.
QString SqlLancamentos(const ExportacaoEvarda& run);

}  // namespace qarpa
