/*
 * Cleans a module text with TextoParaUsuario, then turns line breaks into LF.
 */
#include "ui/TextoTela.h"

#include "common/TextoParaUsuario.h"

namespace qarpa {

QString TextoTela(QString texto) {
    texto = TextoParaUsuario(texto);
    // CRLF is replaced first; otherwise its CR would become a second LF.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

}  // namespace qarpa
