#pragma once
// Amounts as the reports print them, the display format "#,0.00;-#,0.00"
// with the Brazilian separators: 1.234.567,89 and -3.000,00.
#include "common/Decimal.h"

#include <QString>

namespace qarpa {

QString FormataValor(Decimal valor);

}  // namespace qarpa
