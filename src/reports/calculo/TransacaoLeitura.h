#pragma once
// A read-only transaction on the host database for a report's statements,
// connecting first when needed.
#include "data/firebird/Transacao.h"

namespace qarpa {
class TDM;
}

namespace qarpa::relatorio {

fb::Transacao TransacaoLeitura(TDM& dm);

}  // namespace qarpa::relatorio
