/*
 * Evaluates the write-error rules over the given queries, carries out the resulting outcome, and
 * reports whether any box resulted.
 */
#include "errors/Trata_ErroGravacao.h"

#include "errors/ExecutaDesfecho.h"
#include "errors/RegrasErroGravacao.h"

namespace qarpa {

bool Trata_ErroGravacao(const QString& mensagem, Dialogos& dialogos, ConsultasErro& consultas, AcoesAplicacao& acoes) {
    const Desfecho desfecho = Avalia(RegrasErroGravacao(consultas), mensagem);
    ExecutaDesfecho(desfecho, dialogos, acoes);
    return !desfecho.caixas.empty();
}

}  // namespace qarpa
