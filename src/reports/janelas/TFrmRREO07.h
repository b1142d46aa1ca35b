#pragma once
// "RREO - Anexo VII": shown by the annex window, it validates the payables
// and works the lines out off the window's thread, showing the progress with
// a cancel, tells the user about entries that no line shows, and opens the
// preview.
#include "reports/janelas/JanelaRelatorio.h"
#include "reports/janelas/ServicosRelatorio.h"

class QLabel;
class QLineEdit;

namespace qarpa {

class PainelAndamento;

class TFrmRREO07 : public JanelaRelatorio {
    Q_OBJECT
public:
    explicit TFrmRREO07(ServicosRelatorio servicos, QWidget* parent = nullptr);
    ~TFrmRREO07() override;

protected:
    // The whole run, up to the closed preview.
    void Executa() override;

private:
    QLabel* PnlPeriodo;
    QLineEdit* DtIni;
    QLineEdit* DtFim;
    PainelAndamento* andamento_;
};

// The window while it exists; null otherwise.
extern TFrmRREO07* FrmRREO07;

}  // namespace qarpa
