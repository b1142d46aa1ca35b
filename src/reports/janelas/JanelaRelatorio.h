#pragma once
// A report window as the annex window drives it: create it, set DT1 and DT2,
// call Mostra(). The window comes on screen, modal, and only then works the
// report out, with its progress panel and cancel in view; then it opens the
// preview modally. Mostra() returns when the run has ended: the preview
// closed, or the run refused, failed or cancelled. Esc, closing the window
// or cancela() stop the run at whatever stage it is, the preview included.
#include "reports/janelas/ServicosRelatorio.h"

#include <QDialog>

namespace qarpa {

class PainelAndamento;

class JanelaRelatorio : public QDialog {
    Q_OBJECT
public:
    explicit JanelaRelatorio(ServicosRelatorio servicos, QWidget* parent = nullptr);

    // First and last day of the report period, "dd.mm.yyyy".
    QString DT1;
    QString DT2;

    // Shows the window and runs the report; returns when the run has ended.
    void Mostra();
    // Stops the run: its statements interrupted, its layout left, its preview
    // closed; what has not started yet never starts.
    void cancela();
    bool cancelado() const { return cancelado_; }

    void reject() override;

protected:
    // The run, once the window is on screen. Stages it has not started yet
    // ask cancelado() first. What it throws goes to the application-wide
    // handler (Abortado: the user was told already).
    virtual void Executa() = 0;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    // The panel whose work a cancel stops.
    void defineAndamento(PainelAndamento* andamento) { andamento_ = andamento; }

    ServicosRelatorio servicos_;

private:
    void roda();

    PainelAndamento* andamento_ = nullptr;
    bool iniciado_ = false;
    bool executando_ = false;
    bool cancelado_ = false;
};

}  // namespace qarpa
