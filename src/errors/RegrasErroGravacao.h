#pragma once
// The rules of the post-error handler Trata_ErroGravacao: every rule that
// holds shows its box, so one message can give several boxes. Two rules
// consult the host database through throw-away connections.
#include "errors/ConsultasErro.h"
#include "errors/RegraErro.h"

namespace qarpa {

// The table keeps a reference to consultas; use it while consultas lives.
TabelaRegras RegrasErroGravacao(ConsultasErro& consultas);

}  // namespace qarpa
