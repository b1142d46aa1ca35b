#pragma once
// Exit statuses of the command line.

namespace qarpa::cli {

enum SaidaPrograma {
    SaidaSucesso = 0,          // file written, no inconsistency
    SaidaInconsistencias = 1,  // file written with inconsistencies
    SaidaPreChecagem = 2,      // pre-checks failed, no file written
    SaidaFalha = 3,            // the run failed
    SaidaUsoIncorreto = 64
};

}  // namespace qarpa::cli
