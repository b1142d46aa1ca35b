#pragma once
// The module's texts break lines with a single CR; widgets break them with LF.
#include <QString>

namespace qarpa {

// "\r\n" and "\r" become "\n".
QString TextoTela(QString texto);

}  // namespace qarpa
