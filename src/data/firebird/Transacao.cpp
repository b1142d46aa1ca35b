/*
 * Starts a Firebird transaction on an open Conexao, passing a parameter block built with the
 * client's XPB builder, and ends it by commit or rollback. The active handle lives in transacao_;
 * a null handle means the transaction has ended or been moved away. Moves take the handle and null
 * it in the source, so one object ends each transaction. The destructor and move assignment roll
 * back a still-active handle and swallow any error.
 */
#include "data/firebird/Transacao.h"

#include "data/firebird/Cliente.h"
#include "data/firebird/Conexao.h"
#include "data/firebird/Erros.h"

#include <utility>

namespace qarpa::fb {

Transacao::Transacao(Conexao& conexao, ModoTransacao modo, const OpcoesTransacao& opcoes)
    : cliente_(conexao.cliente()), anexo_(conexao.anexo()) {
    if (!anexo_)
        throw qarpa::Erro(QStringLiteral("Conexão não está aberta"));
    Status status(*cliente_);
    Firebird::IXpbBuilder* tpb = cliente_->util->getXpbBuilder(status.ptr(), Firebird::IXpbBuilder::TPB, nullptr, 0);
    status.verifica();
    tpb->insertTag(status.ptr(), isc_tpb_read_committed);
    tpb->insertTag(status.ptr(), isc_tpb_rec_version);
    tpb->insertTag(status.ptr(), isc_tpb_wait);
    // Only a non-negative value adds the lock time-out tag; -1, or any other negative value,
    // leaves the wait unbounded.
    if (opcoes.esperaBloqueioSegundos >= 0)
        tpb->insertInt(status.ptr(), isc_tpb_lock_timeout, opcoes.esperaBloqueioSegundos);
    if (opcoes.semRegistroDesfazer) tpb->insertTag(status.ptr(), isc_tpb_no_auto_undo);
    tpb->insertTag(status.ptr(), modo == ModoTransacao::Leitura ? isc_tpb_read : isc_tpb_write);
    // Errors from the builder calls collect in the one status, so the transaction starts only if
    // all of them succeeded. The builder is disposed on both paths before verifica() throws.
    if (!status.falhou()) {
        const unsigned tamanho = tpb->getBufferLength(status.ptr());
        const unsigned char* dados = tpb->getBuffer(status.ptr());
        transacao_ = anexo_->startTransaction(status.ptr(), tamanho, dados);
    }
    tpb->dispose();
    status.verifica();
}

Transacao::~Transacao() { liberaQuieto(); }

Transacao::Transacao(Transacao&& outra) noexcept
    : cliente_(outra.cliente_),
      anexo_(outra.anexo_),
      transacao_(std::exchange(outra.transacao_, nullptr)) {}

Transacao& Transacao::operator=(Transacao&& outra) noexcept {
    if (this != &outra) {
        // The current transaction is rolled back first, so taking over the other's handle does not
        // lose it.
        liberaQuieto();
        cliente_ = outra.cliente_;
        anexo_ = outra.anexo_;
        transacao_ = std::exchange(outra.transacao_, nullptr);
    }
    return *this;
}

void Transacao::commit() {
    if (!transacao_)
        throw qarpa::Erro(QStringLiteral("Transação não está ativa"));
    Status status(*cliente_);
    transacao_->commit(status.ptr());
    status.verifica();  // a failed commit leaves the transaction active for a rollback
    transacao_ = nullptr;  // commit released the handle
}

void Transacao::rollback() {
    if (!transacao_)
        throw qarpa::Erro(QStringLiteral("Transação não está ativa"));
    Status status(*cliente_);
    // Taking the handle first leaves the object inactive even when rollback fails. In that case
    // the handle is released here and the error is rethrown.
    Firebird::ITransaction* transacao = std::exchange(transacao_, nullptr);
    transacao->rollback(status.ptr());
    if (status.falhou()) {
        transacao->release();
        status.verifica();
    }
}

void Transacao::liberaQuieto() noexcept {
    if (!transacao_)
        return;
    try {
        rollback();
    } catch (...) {
        // A destructor cannot report; the handle was released by rollback().
    }
}

}  // namespace qarpa::fb
