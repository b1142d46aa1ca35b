/*
 * Beeps and shows the text as a tooltip under the edit's bottom-left corner, only while it has
 * focus.
 */
#include "ui/AvisoNaEdicao.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

namespace qarpa {

void AvisaNaEdicao(QWidget& edit, const QString& texto) {
    if (!edit.hasFocus()) return;
    QApplication::beep();
    QToolTip::showText(edit.mapToGlobal(QPoint(0, edit.height())), texto, &edit);
}

}  // namespace qarpa
