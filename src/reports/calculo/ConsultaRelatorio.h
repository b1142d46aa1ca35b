#pragma once
// A report statement with its parameters, kept apart from running it so that
// it can also be measured on its own.
#include "data/firebird/Comando.h"

#include <QString>
#include <vector>

namespace qarpa::relatorio {

struct ConsultaRelatorio {
    QString sql;
    std::vector<fb::Valor> parametros;
};

// Prepares and runs it; the rows are then read with proxima().
fb::Comando Executa(fb::Transacao& transacao, const ConsultaRelatorio& consulta);

}  // namespace qarpa::relatorio
