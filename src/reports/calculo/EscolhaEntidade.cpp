#include "reports/calculo/EscolhaEntidade.h"

#include "common/ConverteInteiro.h"
#include "reports/calculo/RelatorioRecusado.h"

namespace qarpa::relatorio {

std::optional<int> EntidadeEscolhida(const EscolhaEntidade& escolha)
{
    if (escolha.consolidado()) return std::nullopt;
    if (escolha.numero.isEmpty())
        throw RelatorioRecusado({QString::fromUtf8("Atenção"), QStringLiteral("Empresa deve ser informada!"),
                                 Icone::Nenhum});
    return ConverteInteiro(escolha.numero);
}

}  // namespace qarpa::relatorio
