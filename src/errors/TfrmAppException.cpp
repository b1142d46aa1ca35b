#include "errors/TfrmAppException.h"

#include "errors/ExecutaDesfecho.h"
#include "errors/RegrasAppException.h"

namespace qarpa {

TfrmAppException::TfrmAppException(Dialogos& dialogos, AcoesAplicacao& acoes) : dialogos_(dialogos), acoes_(acoes) {}

void TfrmAppException::AppException(const std::exception& E) { AppException(MensagemDoErro(E), TipoDoErro(E)); }

void TfrmAppException::AppException(const QString& mensagem, TipoErro tipo) {
    try {
        ExecutaDesfecho(RegrasAppException(mensagem, tipo), dialogos_, acoes_);
    } catch (const std::exception& falha) {
        // A reconnection that fails is shown by the same rules, but not
        // retried: with the server down, retrying would loop box after box.
        Desfecho desfecho = RegrasAppException(MensagemDoErro(falha), TipoDoErro(falha));
        desfecho.acoes.clear();
        ExecutaDesfecho(desfecho, dialogos_, acoes_);
    }
}

}  // namespace qarpa
