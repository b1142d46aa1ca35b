#pragma once
// The accounting sequence number stored per period and entity choice in
// QARPA_PARAM, so that each file continues the numbering of the one before.
#include <QString>

namespace qarpa {

class TDM;
namespace fb {
class Transacao;
}

// The accounting number field of record 100 holds ten digits.
inline constexpr qint64 MaiorSequenciaContabil = 9999999999;

struct SequenciaGravada {
    qint64 numero = 0;  // 0 when none is stored or the stored one is impossible
    bool possivel = true;  // false: negative, too large for the field, or not a number
    QString texto;      // as stored
};

// The number stored for the period and entity ("0": consolidated).
SequenciaGravada LeSequenciaContabil(TDM& dm, const QString& periodo, const QString& entidade);

// Stores the number in the given transaction, replacing an earlier one.
void GravaSequenciaContabil(fb::Transacao& transacao, const QString& periodo, const QString& entidade,
                            qint64 sequencia);

}  // namespace qarpa
