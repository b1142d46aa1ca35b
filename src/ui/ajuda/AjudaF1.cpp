/*
 * Watches key presses and turns a plain F1, with no modifiers, into opening the guide over the
 * pressed widget's top-level window, at the section SecaoDaJanela finds for that widget.
 */
#include "ui/ajuda/AjudaF1.h"

#include "ui/ajuda/JanelaGuia.h"
#include "ui/ajuda/SecoesGuia.h"

#include <QKeyEvent>
#include <QWidget>

namespace qarpa {

bool AjudaF1::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() != Qt::Key_F1 || tecla->modifiers() != Qt::NoModifier) return false;
    auto* widget = qobject_cast<QWidget*>(objeto);
    // Inside the guide F1 has nothing more to open.
    if (!widget || qobject_cast<JanelaGuia*>(widget->window())) return false;
    AbreGuia(widget->window(), SecaoDaJanela(widget));
    // Returning true consumes the key, so the focused widget never sees F1.
    return true;
}

}  // namespace qarpa
