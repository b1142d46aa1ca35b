#pragma once
// Enter on a focused button presses it, as Space does: the habit of Windows
// programs, where Enter on a focused button never falls through to another
// one. One filter on the application, so that no window has to know it.
// Check boxes and radio buttons keep Space alone.
#include <QObject>

namespace qarpa {

class EnterNoBotao : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

}  // namespace qarpa
