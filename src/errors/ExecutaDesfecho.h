#pragma once
// Carries out an outcome of the error rules: the boxes in order, then the
// actions.
#include "common/Dialogos.h"
#include "errors/AcoesAplicacao.h"
#include "errors/RegraErro.h"

namespace qarpa {

// Exceptions of the actions (a reconnection that fails) propagate.
void ExecutaDesfecho(const Desfecho& desfecho, Dialogos& dialogos, AcoesAplicacao& acoes);

}  // namespace qarpa
