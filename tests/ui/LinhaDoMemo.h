#pragma once
// A double click on a line of a memo as the user gives it: the line is
// scrolled into view, then double-clicked where it is shown.
#include <QString>

class QPlainTextEdit;

namespace qarpa::teste {

// The first line that starts with `comeco`; false when none does.
bool DuploCliqueNaLinha(QPlainTextEdit& memo, const QString& comeco);

}  // namespace qarpa::teste
