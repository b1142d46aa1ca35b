#pragma once
// What the error rules can do to the running program: reopen the data
// module's host connection, or end the application.
#include "errors/AcoesAplicacao.h"

namespace qarpa {

class AcoesPrograma : public AcoesAplicacao {
public:
    void ReconectaConexao() override;
    // Queued: the event being handled runs to its end first.
    void FinalizaAplicacao() override;
};

}  // namespace qarpa
