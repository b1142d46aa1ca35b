#pragma once
// One attachment to a database: SQL dialect 3, character set WIN1252.
#include "data/firebird/OpcoesConexao.h"

namespace Firebird {
class IAttachment;
}

namespace qarpa::fb {

struct Cliente;

class Conexao {
public:
    Conexao() = default;
    ~Conexao();  // detaches quietly
    Conexao(Conexao&& outra) noexcept;
    Conexao& operator=(Conexao&& outra) noexcept;
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;

    // Attaches to opcoes.banco, closing any earlier attachment first.
    // Throws ErroBiblioteca when the client library cannot be loaded and
    // ErroFirebird when the attach fails.
    void abre(const OpcoesConexao& opcoes);
    // Creates a new WIN1252 dialect-3 database at opcoes.banco and stays attached.
    void cria(const OpcoesConexao& opcoes);
    // Detaches. The handle is dropped even when the detach fails (the error is then thrown).
    void fecha();
    bool conectada() const noexcept { return anexo_ != nullptr; }
    // From another thread: the statement running on this attachment stops,
    // failing with the engine's cancel error.
    void interrompe() noexcept;

    // For Transacao and Comando.
    Firebird::IAttachment* anexo() const noexcept { return anexo_; }
    const Cliente* cliente() const noexcept { return cliente_; }

private:
    void anexa(const OpcoesConexao& opcoes, bool criacao);
    void liberaQuieto() noexcept;

    const Cliente* cliente_ = nullptr;
    Firebird::IAttachment* anexo_ = nullptr;
};

}  // namespace qarpa::fb
