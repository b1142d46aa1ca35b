/*
 * Filters key presses so that Enter or Return on a focused push-like button clicks it, and the key
 * goes no further.
 */
#include "ui/EnterNoBotao.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>

namespace qarpa {

bool EnterNoBotao::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // Any modifier other than the keypad flag, such as Shift or Ctrl, leaves the key to normal
    // handling.
    if ((tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) ||
        (tecla->modifiers() & ~Qt::KeypadModifier))
        return false;
    auto* botao = qobject_cast<QAbstractButton*>(objeto);
    if (!botao || qobject_cast<QCheckBox*>(botao) || qobject_cast<QRadioButton*>(botao)) return false;
    if (botao->isEnabled()) botao->click();
    // The key is consumed even on a disabled button, so it never reaches the dialog's default
    // button.
    return true;
}

}  // namespace qarpa
