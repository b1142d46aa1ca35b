#pragma once
// A report window as the annex window drives it: create it, set DT1 and DT2,
// show it. Showing works the report out and opens its preview modally, so
// it returns when the user closes the preview; then the window is released.
// While the report is worked out, Esc or closing the window cancels it.
#include <QDialog>

namespace qarpa {

class PainelAndamento;

class JanelaRelatorio : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // First and last day of the report period, "dd.mm.yyyy".
    QString DT1;
    QString DT2;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* evento) override;
    // The panel whose work a close cancels.
    void defineAndamento(PainelAndamento* andamento) { andamento_ = andamento; }

private:
    PainelAndamento* andamento_ = nullptr;
};

}  // namespace qarpa
