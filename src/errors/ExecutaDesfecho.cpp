/*
 * Shows each box of the outcome through the dialog service, in order, and only then runs its
 * actions, also in order.
 */
#include "errors/ExecutaDesfecho.h"

namespace qarpa {

void ExecutaDesfecho(const Desfecho& desfecho, Dialogos& dialogos, AcoesAplicacao& acoes) {
    for (const CaixaMensagem& caixa : desfecho.caixas) dialogos.mensagem(caixa);
    for (const Acao acao : desfecho.acoes) {
        switch (acao) {
            case Acao::ReconectaConexao: acoes.ReconectaConexao(); break;
            case Acao::FinalizaAplicacao: acoes.FinalizaAplicacao(); break;
        }
    }
}

}  // namespace qarpa
