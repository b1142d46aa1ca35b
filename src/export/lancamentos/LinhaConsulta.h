#pragma once
// One fetched row of a statement, copied out of the cursor: its values in
// the statement's column order, NULL as std::nullopt.
#include "data/firebird/Comando.h"

#include <vector>

namespace qarpa {

using LinhaConsulta = std::vector<fb::Valor>;

}  // namespace qarpa
