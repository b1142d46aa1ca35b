#pragma once
// What an edit refused, said where the user types: a balloon under the edit
// (and the bell), so that no text is dropped or cut without a word.
#include <QString>

class QWidget;

namespace qarpa {

// Only while the edit has the focus: a value set by the program is not the
// user's typing.
void AvisaNaEdicao(QWidget& edit, const QString& texto);

}  // namespace qarpa
