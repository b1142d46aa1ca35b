#pragma once
// "qarpa-cli exportar": one export run from the command line.
#include "cli/OpcoesExportar.h"

namespace qarpa::cli {

// Exit statuses of the command line.
enum SaidaPrograma {
    SaidaSucesso = 0,          // file written, no inconsistency
    SaidaInconsistencias = 1,  // file written with inconsistencies
    SaidaPreChecagem = 2,      // pre-checks failed, no file written
    SaidaFalha = 3,            // the run failed
    SaidaUsoIncorreto = 64
};

int Exportar(const OpcoesExportar& opcoes);

}  // namespace qarpa::cli
