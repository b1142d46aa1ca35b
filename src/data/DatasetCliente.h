#pragma once
// A shared dataset of the data module: an in-memory dataset bound to a
// connection and a statement, read through the provider and written back by
// applying its change log.
#include "data/ConexaoBanco.h"
#include "data/dataset/Dataset.h"
#include "data/firebird/Transacao.h"

#include <QStringList>
#include <optional>

namespace qarpa {

class DatasetCliente : public Dataset {
public:
    DatasetCliente(const QString& nome, ConexaoBanco& conexao, std::optional<fb::Transacao>& compartilhada);

    QString CommandText;
    std::vector<Valor> Params;  // one value per "?" of CommandText
    // The table that ApplyUpdates writes.
    QString TabelaAtualizacao;
    // Reads and writes join the data module's explicit transaction when one is open.
    bool usaTransacaoCompartilhada = true;

    // Connects when needed and loads every row; a reopen drops the change log.
    void Open();
    void Close() { fechar(); }

    // Writes the change log with no error limit and returns the number of
    // rows refused. Outside an explicit transaction it commits at once and
    // the applied entries leave the log. Inside the shared transaction the
    // log stays whole until MergeChangeLog, which the caller runs after its
    // commit; after a rollback the next apply writes every change again.
    int ApplyUpdates();
    // Why the first entry the last apply refused was refused; empty when none was.
    const QString& MotivoRecusa() const { return motivoRecusa_; }
    // The entries of the last apply in the shared transaction leave the log.
    void MergeChangeLog();

private:
    fb::Transacao* transacaoAberta() const;

    std::vector<quint64> aplicadasNaTransacao_;
    QString motivoRecusa_;

    ConexaoBanco& conexao_;
    std::optional<fb::Transacao>& compartilhada_;
};

}  // namespace qarpa
