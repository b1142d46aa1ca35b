#pragma once
// A command of qarpa-cli over the host database: MORV.INI from the folder
// asked for, the terminal as the dialog seam and the application actions,
// and the data module, whose host connection the error rules may reopen.
#include "cli/SaidaTerminal.h"
#include "data/BaseDados.h"

namespace qarpa::cli {

class SessaoCli {
public:
    // config: the folder holding MORV.INI; empty: the program's folder.
    explicit SessaoCli(const QString& config);

    SaidaTerminal saida;
    TDM dm;
};

}  // namespace qarpa::cli
