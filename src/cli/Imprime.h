#pragma once
// One line of the command line's output.
#include <QString>

namespace qarpa::cli {

// Prints a line on standard output, a lone CR being a line break.
void Imprime(const QString& texto);
// The same on standard error.
void ImprimeErro(const QString& texto);
// Refuses an entity number that TABEMPRESA does not hold, as every command
// does: the reason on standard error, and the exit status of bad usage.
int RecusaEntidadeNaoCadastrada(int numero);

}  // namespace qarpa::cli
