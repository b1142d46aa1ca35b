/*
 * Opens the data module's connection, then returns a read-only transaction on its attachment.
 */
#include "reports/calculo/TransacaoLeitura.h"

#include "data/BaseDados.h"

namespace qarpa::relatorio {

fb::Transacao TransacaoLeitura(TDM& dm)
{
    dm.Conexao.Open();
    return fb::Transacao(dm.Conexao.anexo(), fb::ModoTransacao::Leitura);
}

}  // namespace qarpa::relatorio
