#pragma once
// "qarpa-cli exportar": one export run from the command line.
#include "cli/OpcoesExportar.h"
#include "cli/SaidaPrograma.h"

namespace qarpa::cli {

int Exportar(const OpcoesExportar& opcoes);

}  // namespace qarpa::cli
