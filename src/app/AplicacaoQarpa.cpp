/*
 * Sends every event through QApplication::notify inside a try block, so an exception thrown by any
 * handler stops here instead of unwinding through the event loop.
 */
#include "app/AplicacaoQarpa.h"

#include "common/Excecoes.h"
#include "errors/TfrmAppException.h"
#include "errors/TipoErro.h"
#include "ui/EnterNoBotao.h"

#include <QMessageBox>

namespace qarpa {

AplicacaoQarpa::AplicacaoQarpa(int& argc, char** argv) : QApplication(argc, argv) {
    installEventFilter(new EnterNoBotao(this));
}

bool AplicacaoQarpa::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (const Abortado&) {
        // The silent abort: whoever raised it has already told the user.
    } catch (const std::exception& erro) {
        if (tratador_) tratador_->AppException(erro);
        else QMessageBox::critical(activeWindow(), applicationDisplayName(), MensagemDoErro(erro));
    }
    // Reached only after a caught error; false tells Qt the event went unhandled.
    return false;
}

}  // namespace qarpa
