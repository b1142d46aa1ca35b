#include "reports/calculo/EscolhaEntidade.h"

#include "common/ConverteInteiro.h"
#include "data/EntidadeCadastrada.h"

namespace qarpa::relatorio {

EntidadeNaoCadastrada::EntidadeNaoCadastrada(int numero)
    : RelatorioRecusado({QString::fromUtf8("Atenção"), QString::fromUtf8("Entidade %1 não cadastrada!").arg(numero),
                         Icone::Aviso}),
      numero_(numero)
{
}

std::optional<int> EntidadeEscolhida(TDM& dm, const EscolhaEntidade& escolha)
{
    if (escolha.consolidado()) return std::nullopt;
    if (escolha.numero.isEmpty())
        throw RelatorioRecusado({QString::fromUtf8("Atenção"), QStringLiteral("Empresa deve ser informada!"),
                                 Icone::Nenhum});
    const int numero = ConverteInteiro(escolha.numero);
    if (!EntidadeCadastrada(dm, numero)) throw EntidadeNaoCadastrada(numero);
    return numero;
}

}  // namespace qarpa::relatorio
