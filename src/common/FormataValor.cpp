#include "common/FormataValor.h"

namespace qarpa {

QString FormataValor(Decimal valor) {
    QString texto = valor.Formata(2, QLatin1Char(','));
    const qsizetype inicioDigitos = texto.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (qsizetype i = texto.indexOf(QLatin1Char(',')) - 3; i > inicioDigitos; i -= 3)
        texto.insert(i, QLatin1Char('.'));
    return texto;
}

}  // namespace qarpa
