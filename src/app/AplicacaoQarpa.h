#pragma once
// The application object: errors that escape a window's own handler end in
// the application-wide handler instead of unwinding through the event loop;
// Enter presses the focused button in every window.
#include <QApplication>

namespace qarpa {

class TfrmAppException;

class AplicacaoQarpa : public QApplication {
    Q_OBJECT
public:
    AplicacaoQarpa(int& argc, char** argv);

    // From now on unhandled errors go to this handler; before, they get a
    // plain box with the bare message.
    void Liga_AppException(TfrmAppException* tratador) { tratador_ = tratador; }

    bool notify(QObject* receptor, QEvent* evento) override;

private:
    TfrmAppException* tratador_ = nullptr;
};

}  // namespace qarpa
