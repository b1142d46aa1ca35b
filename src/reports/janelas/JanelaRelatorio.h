#pragma once
// A report window as the annex window drives it: create it, set DT1 and DT2,
// show it. Showing works the report out and opens its preview modally, so
// it returns when the user closes the preview; then the window is released.
#include <QDialog>

namespace qarpa {

class JanelaRelatorio : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // First and last day of the report period, "dd.mm.yyyy".
    QString DT1;
    QString DT2;
};

}  // namespace qarpa
