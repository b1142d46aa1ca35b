#pragma once
// The balance of the journal lines of an export file: the debits and the
// credits of its records 100 summed exactly, in cents, over the file and
// within each court event code. A correct journal balances within every
// event code, as each of the court's events is a set of debit and credit
// pairs; a difference is a problem of its own kind.
#include "common/Decimal.h"
#include "export/verificacao/ProblemaArquivo.h"

#include <QByteArrayView>
#include <vector>

namespace qarpa {

class SaldoLancamentos {
public:
    SaldoLancamentos();

    // Adds the amount of a record-100 line of TamanhoRegistro bytes, line
    // `numeroLinha` of its file. A line whose operation is neither D nor C is
    // a problem.
    void acrescenta(QByteArrayView linha, qint64 numeroLinha, const DestinoProblemas& destino);
    // A record-100 line that is not a whole record.
    void acrescentaIlegivel() { ++ilegiveis_; }

    // One problem per event code whose debits and credits differ, in code
    // order, then one for the file when its totals differ. A file with a
    // record 100 whose event, operation or amount cannot be read (each
    // already a problem of its own) has no known balance: nothing is said.
    void termina(const DestinoProblemas& destino) const;

private:
    // Exact sums: a 64-bit count of cents could overflow on a file of large amounts.
    struct Totais {
        Decimal debitos;
        Decimal creditos;
    };
    std::vector<Totais> porEvento_;  // indexed by the event code, 0 to 9999
    qint64 ilegiveis_ = 0;
};

}  // namespace qarpa
