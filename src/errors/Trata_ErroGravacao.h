#pragma once
// The post-error handler that windows call with the text of a database
// error raised while saving or printing.
#include <QString>

#include "common/Dialogos.h"
#include "errors/AcoesAplicacao.h"
#include "errors/ConsultasErro.h"

namespace qarpa {

// Shows the explanations of the message; true when it showed anything.
bool Trata_ErroGravacao(const QString& mensagem, Dialogos& dialogos, ConsultasErro& consultas, AcoesAplicacao& acoes);

}  // namespace qarpa
