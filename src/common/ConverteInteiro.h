#pragma once
// Text to integer as the checks and lookups read codes, years and entity numbers.
#include <QString>

namespace qarpa {

// Decimal digits with an optional sign, surrounding blanks ignored. Throws
// ErroConversao ("'<texto>' is not a valid integer value") for anything else.
int ConverteInteiro(const QString& texto);

}  // namespace qarpa
