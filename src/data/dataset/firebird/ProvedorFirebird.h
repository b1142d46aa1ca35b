#pragma once
// Fills a Dataset from a statement on a Firebird connection and writes its
// change log back to one table: the provider of the client datasets.
#include "data/dataset/Dataset.h"

#include <QStringList>

namespace qarpa::fb {
class Conexao;
class Transacao;
}  // namespace qarpa::fb

namespace qarpa {

// Which columns identify a row in UPDATE and DELETE: every original column
// (the default, so a row changed meanwhile by another user is not
// overwritten) or only the key columns.
enum class ModoAtualizacao { TodosCampos, SomenteChave };

// What an apply did: the number of entries refused, and the entries the
// database took, which may leave the change log only once the transaction
// they were written in has committed.
struct ResultadoAplicacao {
    int erros = 0;
    std::vector<quint64> aplicadas;
    // Why the first refused entry was refused, in the user's words, naming
    // the field where the value is what does not fit.
    QString motivo;
};

class ProvedorFirebird {
public:
    ProvedorFirebird(Dataset& dataset, fb::Conexao& conexao) : dataset_(dataset), conexao_(conexao) {}

    // The statement and its values for the "?" markers.
    void setSql(const QString& sql, std::vector<Valor> parametros = {});
    const QString& sql() const { return sql_; }

    // Runs the statement and loads every row; field definitions come from the
    // columns. Opening again drops the change log. Without a transaction it
    // reads in one of its own.
    void abre();
    void abre(fb::Transacao& transacao);

    // Writes the change log to the table as parameterised INSERT, UPDATE and
    // DELETE statements inside the caller's transaction, with no error limit.
    // A refused statement, or an UPDATE or DELETE that touches no row, counts
    // as an error. The log itself is left as it is: the caller hands the
    // applied entries to Dataset::confirmaAlteracoes after its commit, so a
    // rollback leaves every change pending for a retry. Blob columns never
    // enter the where clause.
    ResultadoAplicacao ApplyUpdates(fb::Transacao& transacao, const QString& tabela, const QStringList& camposChave = {},
                     ModoAtualizacao modo = ModoAtualizacao::TodosCampos);

private:
    Dataset& dataset_;
    fb::Conexao& conexao_;
    QString sql_;
    std::vector<Valor> parametros_;
};

}  // namespace qarpa
