#include "reports/calculo/ConsultaRelatorio.h"

namespace qarpa::relatorio {

fb::Comando Executa(fb::Transacao& transacao, const ConsultaRelatorio& consulta)
{
    fb::Comando comando(transacao, consulta.sql);
    comando.executa(consulta.parametros);
    return comando;
}

}  // namespace qarpa::relatorio
