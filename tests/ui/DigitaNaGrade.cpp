#include "ui/DigitaNaGrade.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace qarpa::teste {

bool DigitaNaGrade(QTableView& grade, int linha, int coluna, const QString& texto) {
    grade.setCurrentIndex(grade.model()->index(linha, coluna));
    QTest::keyClick(&grade, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    for (QLineEdit* aberto : grade.viewport()->findChildren<QLineEdit*>())  // closed editors linger until deleted
        if (aberto->isVisible()) editor = aberto;
    if (!editor) return false;
    editor->selectAll();
    if (texto.isEmpty()) QTest::keyClick(editor, Qt::Key_Delete);
    else QTest::keyClicks(editor, texto);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the grid commits the editor in a queued call
    return true;
}

}  // namespace qarpa::teste
