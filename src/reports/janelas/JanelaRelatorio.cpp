#include "reports/janelas/JanelaRelatorio.h"

#include "reports/janelas/PainelAndamento.h"

#include <QCloseEvent>

namespace qarpa {

void JanelaRelatorio::reject()
{
    if (andamento_ && andamento_->ocupado()) {
        andamento_->cancela();
        return;
    }
    QDialog::reject();
}

// The run ends by itself once cancelled; the window goes when it has.
void JanelaRelatorio::closeEvent(QCloseEvent* evento)
{
    if (andamento_ && andamento_->ocupado()) {
        andamento_->cancela();
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

}  // namespace qarpa
