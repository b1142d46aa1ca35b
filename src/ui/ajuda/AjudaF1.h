#pragma once
// F1 anywhere in the program opens the guide at the section of the window
// that has the keyboard focus: one filter on the application, so the
// windows themselves know nothing of it.
#include <QObject>

namespace qarpa {

class AjudaF1 : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

}  // namespace qarpa
