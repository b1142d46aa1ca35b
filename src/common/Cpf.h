#pragma once
// The individual taxpayer number (CPF) check.
#include <QString>

namespace qarpa {

// True for exactly eleven digits, not all the same, whose last two are the
// modulus-11 check digits of the first nine. Blanks, dots and dashes make
// the text invalid: the person register stores digits only.
bool CPFValido(const QString& cpf);

}  // namespace qarpa
