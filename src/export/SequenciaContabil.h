#pragma once
// The accounting sequence number stored per period and entity choice in
// QARPA_PARAM, so that each file continues the numbering of the one before.
#include <QString>

namespace qarpa {

class TDM;
namespace fb {
class Transacao;
}

// The number stored for the period and entity ("0": consolidated), 0 when
// none is stored.
qint64 LeSequenciaContabil(TDM& dm, const QString& periodo, const QString& entidade);

// Stores the number in the given transaction, replacing an earlier one.
void GravaSequenciaContabil(fb::Transacao& transacao, const QString& periodo, const QString& entidade,
                            qint64 sequencia);

}  // namespace qarpa
