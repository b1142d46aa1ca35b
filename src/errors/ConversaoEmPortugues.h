#pragma once
// The conversion errors keep their runtime texts ("'abc' is not a valid
// integer value"), on which the error rules match; the box shows them in
// Portuguese.
#include <QString>

namespace qarpa {

// "'<texto>' is not a valid <kind>" in Portuguese; any other text as it is.
QString ConversaoEmPortugues(const QString& mensagem);

}  // namespace qarpa
