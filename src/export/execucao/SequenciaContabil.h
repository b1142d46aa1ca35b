#pragma once
// The accounting sequence number stored per period and entity choice in
// QARPA_PARAM, so that each file continues the numbering of the one before.
#include "data/firebird/Transacao.h"

#include <QString>
#include <chrono>
#include <functional>

namespace qarpa {

class TDM;

// The accounting number field of record 100 holds ten digits.
inline constexpr qint64 MaiorSequenciaContabil = 9999999999;

struct SequenciaGravada {
    qint64 numero = 0;  // 0 when none is stored or the stored one is impossible
    bool possivel = true;  // false: negative, too large for the field, or not a number
    QString texto;      // as stored
};

// The number stored for the period and entity ("0": consolidated).
SequenciaGravada LeSequenciaContabil(TDM& dm, const QString& periodo, const QString& entidade);

// The write transaction in which a run stores its number. The numbers of the
// budget law and of the three four-month periods of one entity choice follow
// one another, so for those periods it first takes the lock row of that
// chain (in QARPA_PARAM, period "SEQ"): held from before the starting number
// is read until the commit, it makes a second run of the chain wait instead
// of numbering from a number not stored yet. The wait is tried a second at a
// time, asking `cancelado` in between (throws Abortado when it answers true);
// after `espera` the run is refused with a message that says why.
fb::Transacao ReservaSequenciaContabil(fb::Conexao& conexao, const QString& periodo, const QString& entidade,
                                       std::chrono::seconds espera, const std::function<bool()>& cancelado);

// Stores the number in the given transaction, replacing an earlier one.
void GravaSequenciaContabil(fb::Transacao& transacao, const QString& periodo, const QString& entidade,
                            qint64 sequencia);

}  // namespace qarpa
