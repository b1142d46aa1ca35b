#pragma once
// The rules of the application-wide handler TfrmAppException.AppException:
// which boxes an unhandled error shows, and whether the host connection is
// reopened afterwards.
#include "errors/RegraErro.h"
#include "errors/TipoErro.h"

namespace qarpa {

// Dataset-layer errors: the first rule that holds applies.
const TabelaRegras& RegrasDataset();

// Every other error (server and driver errors): the first rule that holds.
const TabelaRegras& RegrasOutrosErros();

// The outcome for an error of the given kind and message.
Desfecho RegrasAppException(const QString& mensagem, TipoErro tipo);

}  // namespace qarpa
