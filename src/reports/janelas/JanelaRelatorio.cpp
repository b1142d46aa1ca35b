#include "reports/janelas/JanelaRelatorio.h"

#include "common/Excecoes.h"
#include "errors/TfrmAppException.h"
#include "reports/janelas/PainelAndamento.h"
#include "reports/janelas/PreviaRelatorio.h"

#include <QCloseEvent>

namespace qarpa {

JanelaRelatorio::JanelaRelatorio(ServicosRelatorio servicos, QWidget* parent) : QDialog(parent), servicos_(servicos) {}

void JanelaRelatorio::Mostra()
{
    exec();
}

// Queued: the show event comes before the window is on screen and modal,
// and a run started there would leave the windows behind it usable.
void JanelaRelatorio::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (iniciado_) return;
    iniciado_ = true;
    QMetaObject::invokeMethod(this, &JanelaRelatorio::roda, Qt::QueuedConnection);
}

// Errors are handled here, so that none unwinds through the toolkit's
// event dispatch and the window always ends with its run.
void JanelaRelatorio::roda()
{
    executando_ = true;
    try {
        if (!cancelado_) Executa();
    } catch (const Abortado&) {
        // The silent abort: the run has told the user already.
    } catch (const std::exception& erro) {
        TfrmAppException(servicos_.dialogos, servicos_.acoes).AppException(erro);
    }
    executando_ = false;
    done(cancelado_ ? Rejected : Accepted);
}

void JanelaRelatorio::cancela()
{
    cancelado_ = true;
    if (andamento_) andamento_->cancela();
    if (auto* previa = findChild<PreviaRelatorio*>(QString(), Qt::FindDirectChildrenOnly)) previa->reject();
}

void JanelaRelatorio::reject()
{
    if (executando_) {
        cancela();
        return;
    }
    QDialog::reject();
}

// The run ends by itself once cancelled; the window goes when it has.
void JanelaRelatorio::closeEvent(QCloseEvent* evento)
{
    if (executando_) {
        cancela();
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

}  // namespace qarpa
