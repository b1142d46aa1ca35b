#pragma once
// The checks that run before an export writes anything: the municipality
// code, the entities' court codes and types, the FUNDEB correlation, the
// opening entries and their balances, and the persons assigned.
#include <QString>

namespace qarpa {

class TDM;
class ObservadorExportacao;

// Runs every check, also after a failure; each failure is a memo line
// followed by an empty one. True when all passed. `itemReferencia` is the
// chosen period item, whose first three characters are the period code.
// Database failures pass to the caller.
bool PreChecagens(TDM& dm, ObservadorExportacao& observador, const QString& itemReferencia);

}  // namespace qarpa
