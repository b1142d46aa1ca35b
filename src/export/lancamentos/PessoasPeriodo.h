#pragma once
// The persons of the period: who signs for each entity, read once per run
// and looked up for every journal line.
#include <QHash>
#include <QString>

namespace qarpa {

class Dataset;
class TDM;

// Opens the data module's CdsRet on the persons assigned for the period
// (its code) to entities with budget allocations or revenue records: one row per
// (EMPRESA, TIPO, cpf).
void MontaListaPessoas(TDM& dm, const QString& referencia);

class PessoasPeriodo {
public:
    // Reads every row of an open persons list (its filter is cleared).
    explicit PessoasPeriodo(Dataset& lista);

    // The CPF of the first person of type "1" (authoriser) or "2"
    // (accountant) listed for the entity; empty when there is none.
    QString Retorna(const QString& tipo, const QString& empresa) const;

private:
    QHash<QString, QString> primeiroCpf_;  // "<empresa>/<tipo>" -> cpf
};

}  // namespace qarpa
