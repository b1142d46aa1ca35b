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

class Transacao {
public:
    Transacao(Conexao& conexao, ModoTransacao modo);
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
