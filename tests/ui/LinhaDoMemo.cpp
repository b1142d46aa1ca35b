/*
 * Finds the first memo line that begins with a prefix, scrolls it into view and double-clicks it
 * through the viewport, as a user would.
 */
#include "ui/LinhaDoMemo.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

namespace qarpa::teste {

bool DuploCliqueNaLinha(QPlainTextEdit& memo, const QString& comeco) {
    for (QTextBlock bloco = memo.document()->begin(); bloco.isValid(); bloco = bloco.next()) {
        if (!bloco.text().startsWith(comeco)) continue;
        const QTextCursor cursor(bloco);
        memo.setTextCursor(cursor);
        memo.ensureCursorVisible();
        // cursorRect is read after scrolling, so its centre lies on the line as it is now shown.
        QTest::mouseDClick(memo.viewport(), Qt::LeftButton, {}, memo.cursorRect(cursor).center());
        return true;
    }
    return false;
}

}  // namespace qarpa::teste
