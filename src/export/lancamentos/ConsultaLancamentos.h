#pragma once
// The journal-entry statement of record 100.
#include <QString>

namespace qarpa {

// The entry statement, the run's entry filter, one blank and, for the
// budget-law file (901), the order by key. The filter holds only checked
// integers and the period's dates.
QString SqlLancamentos(const QString& referencia, const QString& filtro);

// A cheap count of the entries the statement reads (the journal and its
// entity only, none of the lookups), for the progress bar.
QString SqlContagemLancamentos(const QString& filtro);

}  // namespace qarpa
