#pragma once
// The last step of every text the user reads (a box, a line printed by the
// command line): the English that the database engine, the data layer and
// the C library put into error messages becomes Portuguese, and no control
// character reaches the screen or the terminal. The error rules match the
// engine's English fragments before this step; the engine's own lines
// follow the text, for the support staff.
#include <QString>

namespace qarpa {

// Known engine messages replaced by their Portuguese; the system's reasons
// ("Permission denied") by theirs; control characters other than CR and LF
// dropped (a TAB becomes a blank). When an engine message was replaced, its
// English lines follow on a last line "Mensagem do banco de dados: ...".
QString TextoParaUsuario(const QString& texto);

}  // namespace qarpa
