#pragma once
// Terms of the responsible persons (QARPA_RELCARGO): the statements of the
// assignment window, the entity check and the add, remove and replicate
// operations. Every typed value reaches the database as a parameter.
#include <QDate>
#include <QString>

namespace qarpa {

class TDM;

// A term is identified by all five columns together; duplicates may exist.
struct Termo {
    int codigo = 0;   // the person
    int quadr = 0;    // reference period code
    int empresa = 0;  // the entity
    QDate inicio;
    QDate fim;

    bool operator==(const Termo&) const = default;
};

// The person list and the term list of the assignment window.
QString SqlPessoasTermo();
QString SqlTermos();

// True when the typed entity number names a row of TABEMPRESA; a text that
// is not an integer names none.
bool EntidadeCadastrada(TDM& dm, const QString& empresa);

// These run in the data module's explicit transaction (the caller starts,
// commits or rolls it back) and throw the database's errors.
void IncluiTermo(TDM& dm, const Termo& termo);
// Deletes every row equal to the term on all five columns; returns how many.
int ExcluiTermo(TDM& dm, const Termo& termo);
// Copies the term to every other entity that does not hold an identical
// one; returns how many were added.
int ReplicaTermo(TDM& dm, const Termo& termo);

}  // namespace qarpa
