#pragma once
// Appends one fixed-width field to a record being built, with exactly the
// result of FormataCampo, without its per-call allocations on the common
// shapes of database values (plain text, digits, dd/mm/yyyy dates, amounts
// with two decimals). Anything else goes through FormataCampo itself.
#include "export/formato/LayoutRegistro.h"

#include <QString>

namespace qarpa {

// Fixo and ComoGravado append the value unchanged.
void AcrescentaCampo(QString& destino, TipoCampoLayout tipo, const QString& valor, int tamanho);

}  // namespace qarpa
