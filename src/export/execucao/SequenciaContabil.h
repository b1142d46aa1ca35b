#pragma once
// The accounting sequence number stored per period and entity choice in
// QARPA_PARAM, so that each file continues the numbering of the one before.
#include "data/firebird/Transacao.h"

#include <QString>
#include <chrono>
#include <functional>

namespace qarpa {

// The accounting number field of record 100 holds ten digits.
inline constexpr qint64 MaiorSequenciaContabil = 9999999999;

struct SequenciaGravada {
    qint64 numero = 0;  // 0 when none is stored or the stored one is impossible
    bool gravada = false;  // a number is stored (a row with a value)
    bool possivel = true;  // false: negative, too large for the field, or not a number
    QString texto;      // as stored
};

// The number stored for the period and entity ("0": consolidated), as the
// transaction sees it.
SequenciaGravada LeSequenciaContabil(fb::Transacao& transacao, const QString& periodo, const QString& entidade);

// The write transaction in which a run stores its number, and the number it
// continues. The numbers of the budget law and of the three four-month
// periods of one entity choice follow one another, so for those periods it
// first holds the rows of the previous period and of its own (in this
// order, the order of the chain), each changed without changing its value:
// another run that needs either row waits until this transaction ends. A
// row not stored yet is inserted without a number for as long as the
// transaction lasts; a rollback, a failure or a killed process leaves
// nothing of it. The previous number is read once its row is held. A wait
// is tried a second at a time, asking `cancelado` in between (throws
// Abortado when it answers true); after `espera` the run is refused with a
// message that says why.
class ReservaSequenciaContabil {
public:
    ReservaSequenciaContabil(fb::Conexao& conexao, const QString& periodo, const QString& anterior,
                             const QString& entidade, std::chrono::seconds espera,
                             const std::function<bool()>& cancelado);

    // The previous period's number (none without a previous period).
    const SequenciaGravada& anterior() const { return anterior_; }
    fb::Transacao& transacao() { return transacao_; }

    // Stores the number reached, replacing an earlier one, and drops the
    // previous period's row if it was inserted only to be held; commit()
    // makes both last.
    void grava(qint64 sequencia);
    void commit() { transacao_.commit(); }

private:
    // Holds the row; true when it had to be inserted.
    bool seguraLinha(const QString& periodo);

    fb::Transacao transacao_;
    QString periodo_;
    QString periodoAnterior_;
    QString entidade_;
    bool anteriorInserida_ = false;
    SequenciaGravada anterior_;
};

}  // namespace qarpa
