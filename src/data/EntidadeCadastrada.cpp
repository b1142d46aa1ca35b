#include "data/EntidadeCadastrada.h"

#include "data/BaseDados.h"
#include "data/firebird/Comando.h"
#include "data/firebird/Transacao.h"

namespace qarpa {

// On a transaction of its own: the shared datasets may be in use by the caller.
bool EntidadeCadastrada(TDM& dm, int numero)
{
    dm.Conexao.Open();
    fb::Transacao leitura(dm.Conexao.anexo(), fb::ModoTransacao::Leitura);
    fb::Comando consulta(leitura, QStringLiteral("SELECT 1 FROM TABEMPRESA WHERE EMPRESA = ?"));
    consulta.executa({QString::number(numero)});
    return consulta.proxima();
}

}  // namespace qarpa
