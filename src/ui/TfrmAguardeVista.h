#pragma once
// The small wait window shown during long work on the user-interface
// thread. While it is visible the cursor is the wait cursor.
#include <QWidget>

class QLabel;
class QProgressBar;

namespace qarpa {

class TfrmAguardeVista : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAguardeVista(QWidget* parent = nullptr);
    ~TfrmAguardeVista() override;

    // The caption text; CR breaks lines.
    void defineCaption(const QString& texto);

    // For work that shows how far it got and may be stopped: the bar, the
    // text under the caption and a cancel button (also Esc) appear, and the
    // window blocks the others while it lets pending events run.
    void mostraProgresso(const QString& texto);
    // Moves the bar and lets pending events run (a click on the cancel).
    void defineProgresso(qint64 feito, qint64 total);
    bool cancelamentoPedido() const { return cancelamentoPedido_; }
    // Asks the work to stop, as the cancel button does.
    void cancela() { cancelamentoPedido_ = true; }

    QLabel* lblCaption;
    QLabel* Lmens1;
    QProgressBar* PROGRESS;

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    void restauraCursor();
    bool cursorTrocado_ = false;
    bool cancelamentoPedido_ = false;
};

// The instance while it exists; null otherwise.
extern TfrmAguardeVista* frmAguardeVista;

}  // namespace qarpa
