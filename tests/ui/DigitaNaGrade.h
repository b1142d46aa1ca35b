#pragma once
// Typing into a grid cell as a user does: the cell is made current, F2
// opens its editor, the text replaces what the editor holds, Enter commits
// (the events it queues are run before returning).
#include <QString>

class QTableView;

namespace qarpa::teste {

// False when no editor opened (a read-only grid or column).
bool DigitaNaGrade(QTableView& grade, int linha, int coluna, const QString& texto);

}  // namespace qarpa::teste
