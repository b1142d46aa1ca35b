#include "ui/TextoTela.h"

namespace qarpa {

QString TextoTela(QString texto) {
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

}  // namespace qarpa
