#pragma once
// The revenue code that field 63 of record 100 carries for an entry's CODRE.
#include <QString>

namespace qarpa {

// Leaves `codigo` as the entry holds it and answers true: the court takes
// the code as it stands. Mapping it to an analytic account of the revenue
// chart would happen here.
bool DEVOLVE_CODRE(QString& codigo);

}  // namespace qarpa
