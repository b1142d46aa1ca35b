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

    QLabel* lblCaption;
    QLabel* Lmens1;
    QProgressBar* PROGRESS;

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    void restauraCursor();
    bool cursorTrocado_ = false;
};

// The instance while it exists; null otherwise.
extern TfrmAguardeVista* frmAguardeVista;

}  // namespace qarpa
