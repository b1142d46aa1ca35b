#include "RelatorioTeste.h"

#include "data/firebird/Comando.h"
#include "reports/calculo/TransacaoLeitura.h"

namespace qarpa::teste {

std::optional<QString> RelatorioTeste::le(const QString& sql)
{
    fb::Transacao transacao = relatorio::TransacaoLeitura(*dm);
    fb::Comando consulta(transacao, sql);
    consulta.executa();
    return consulta.proxima() ? consulta.valor(0) : std::nullopt;
}

QString Valor(const std::optional<Decimal>& valor)
{
    return valor ? valor->Formata(2) : QString();
}

}  // namespace qarpa::teste
