/*
 * Binds a Dataset to a ConexaoBanco and to the data module's optional shared transaction. It holds
 * that transaction by reference, so it always sees its current state. Reads and writes each build
 * a ProvedorFirebird for the call. They join the shared transaction when it is active and
 * usaTransacaoCompartilhada is set, and otherwise use a transaction of their own.
 */
#include "data/DatasetCliente.h"

#include "common/Excecoes.h"
#include "data/dataset/firebird/ProvedorFirebird.h"

namespace qarpa {

DatasetCliente::DatasetCliente(const QString& nome, ConexaoBanco& conexao,
                               std::optional<fb::Transacao>& compartilhada)
    : Dataset(nome), conexao_(conexao), compartilhada_(compartilhada) {}

fb::Transacao* DatasetCliente::transacaoAberta() const {
    // Null when this dataset opts out, when no shared transaction exists, or when it exists but is
    // not active; callers then fall back to their own transaction.
    if (!usaTransacaoCompartilhada || !compartilhada_ || !compartilhada_->ativa()) return nullptr;
    return &*compartilhada_;
}

void DatasetCliente::Open() {
    // An already open dataset is neither reconnected nor reloaded, so a second Open keeps the
    // change log.
    if (ativo()) return;
    conexao_.Open();
    ProvedorFirebird provedor(*this, conexao_.anexo());
    provedor.setSql(CommandText, Params);
    if (fb::Transacao* aberta = transacaoAberta()) provedor.abre(*aberta);
    else provedor.abre();
}

int DatasetCliente::ApplyUpdates() {
    // ApplyUpdates does not connect; anexo throws when the connection is closed.
    if (TabelaAtualizacao.isEmpty())
        throw ErroDataset(QStringLiteral("%1: no table to apply updates to").arg(nome()));
    ProvedorFirebird provedor(*this, conexao_.anexo());
    if (fb::Transacao* aberta = transacaoAberta()) {
        ResultadoAplicacao resultado = provedor.ApplyUpdates(*aberta, TabelaAtualizacao);
        // Nothing leaves the log yet: the applied ids wait for MergeChangeLog, so a rollback of
        // the shared transaction still leaves every change to be written again.
        aplicadasNaTransacao_ = std::move(resultado.aplicadas);
        motivoRecusa_ = resultado.motivo;
        return resultado.erros;
    }
    // If the apply or the commit throws, confirmaAlteracoes is never reached and the whole log
    // stays pending.
    fb::Transacao propria(conexao_.anexo(), fb::ModoTransacao::Escrita);
    const ResultadoAplicacao resultado = provedor.ApplyUpdates(propria, TabelaAtualizacao);
    propria.commit();
    confirmaAlteracoes(resultado.aplicadas);
    motivoRecusa_ = resultado.motivo;
    return resultado.erros;
}

void DatasetCliente::MergeChangeLog() {
    confirmaAlteracoes(aplicadasNaTransacao_);
    aplicadasNaTransacao_.clear();
}

}  // namespace qarpa
