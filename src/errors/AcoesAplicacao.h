#pragma once
// The two things an error rule can do besides showing boxes. The
// application implements them; tests record them.

namespace qarpa {

class AcoesAplicacao {
public:
    virtual ~AcoesAplicacao() = default;
    // Closes and reopens the data module's host connection "Conexao", which
    // runs its pre-connect step again; does nothing when the data module or
    // the connection does not exist. Throws when the reconnection fails.
    virtual void ReconectaConexao() = 0;
    // Ends the application once the current event has been handled.
    virtual void FinalizaAplicacao() = 0;
};

}  // namespace qarpa
