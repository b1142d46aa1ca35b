#pragma once
// The module's texts break lines with a single CR; widgets break them with LF.
// Engine and system English and control characters are dealt with first
// (TextoParaUsuario).
#include <QString>

namespace qarpa {

// "\r\n" and "\r" become "\n".
QString TextoTela(QString texto);

}  // namespace qarpa
