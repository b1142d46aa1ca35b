#pragma once
// A read-committed, record-version transaction that waits on locks.
namespace Firebird {
class IAttachment;
class ITransaction;
}

namespace qarpa::fb {

class Conexao;
struct Cliente;

enum class ModoTransacao { Leitura, Escrita };

// What a transaction may do besides the defaults.
struct OpcoesTransacao {
    // A statement waits at most that many seconds for a lock, then fails with
    // the engine's lock time-out; -1: it waits as long as it takes.
    int esperaBloqueioSegundos = -1;
    // No undo log: a bulk load writes faster and rolls back at once (its rows
    // are left for the garbage collector).
    bool semRegistroDesfazer = false;
};

class Transacao {
public:
    Transacao(Conexao& conexao, ModoTransacao modo, const OpcoesTransacao& opcoes = {});
    ~Transacao();  // rolls back when still active, quietly
    Transacao(Transacao&& outra) noexcept;
    Transacao& operator=(Transacao&& outra) noexcept;
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    void commit();
    void rollback();
    bool ativa() const noexcept { return transacao_ != nullptr; }

    // For Comando.
    Firebird::ITransaction* transacao() const noexcept { return transacao_; }
    Firebird::IAttachment* anexo() const noexcept { return anexo_; }
    const Cliente* cliente() const noexcept { return cliente_; }

private:
    void liberaQuieto() noexcept;

    const Cliente* cliente_ = nullptr;
    Firebird::IAttachment* anexo_ = nullptr;
    Firebird::ITransaction* transacao_ = nullptr;
};

}  // namespace qarpa::fb
