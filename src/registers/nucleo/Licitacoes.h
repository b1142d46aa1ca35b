#pragma once
// The tender register's list and the writing of the two court numbers that
// the user typed into it.
#include <QString>

namespace qarpa {

class Dataset;
class TDM;

QString SqlCadastroLicitacoes();

// Writes the court values (PROCESSO, CODTCE) changed in the list since it
// was loaded, as read from its change log: a tender with NUMLIC to CADLIC,
// one without to CADLICITACAO. An emptied value writes nothing. All or
// nothing: one transaction, committed at the end, rolled back on the first
// failure, whose error is passed on. The change log is left as it is.
// Returns the number of statements run.
int GravaLicitacoes(TDM& dm, const Dataset& licitacoes);

}  // namespace qarpa
