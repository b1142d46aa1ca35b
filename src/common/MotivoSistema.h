#pragma once
// The system's reasons for a failed call (errno), in the user's words. The
// C library gives them in English ("Permission denied"), and so do the texts
// built from them: Qt's errorString() and the lines the database engine adds
// to its own messages.
#include <QString>

namespace qarpa {

// The reason for `erro` ("permissão negada", "não há espaço no disco"...);
// one that the module does not expect gives its number and the system's text.
QString MotivoDoSistema(int erro);

// The text with every reason of the system that it quotes in English
// replaced by the Portuguese one; the rest of the text as it is.
QString MotivosDoSistemaEmPortugues(const QString& texto);

}  // namespace qarpa
