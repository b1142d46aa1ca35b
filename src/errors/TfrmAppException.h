#pragma once
// The application-wide handler of errors that no window handled: shows the
// error as the rules say and returns; the action that failed stays failed.
#include <QString>
#include <exception>

#include "common/Dialogos.h"
#include "errors/AcoesAplicacao.h"
#include "errors/TipoErro.h"

namespace qarpa {

class TfrmAppException {
public:
    TfrmAppException(Dialogos& dialogos, AcoesAplicacao& acoes);

    void AppException(const std::exception& E);
    void AppException(const QString& mensagem, TipoErro tipo);

private:
    Dialogos& dialogos_;
    AcoesAplicacao& acoes_;
};

}  // namespace qarpa
