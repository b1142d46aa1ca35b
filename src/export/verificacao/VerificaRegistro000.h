#pragma once
// Record 000 of a file being checked: the layout generation it is written
// in against the one of its exercise year and period, and its period code
// against the period the file is known to be.
#include "export/verificacao/VerificaCampos.h"

namespace qarpa {

// The period a file should be, and how that is known (for messages).
struct PeriodoArquivo {
    QString codigo;  // "401" ... "999"; empty when not known
    QString origem;  // completes "a referência 401 ...": "pedida", "do nome do arquivo 1QUADRIMESTRE.TXT"
};

// The generation a record-000 line of TamanhoRegistro bytes is written in:
// the one whose version text stands where that generation puts it, or null.
const LayoutRegistro* GeracaoDoRegistro000(QByteArrayView linha);

// Reports the generation and period problems of a record-000 line of
// TamanhoRegistro bytes and returns the checker of the generation its fields
// are to be checked with: the one its version text names, else the expected
// one. A period that was not known is taken from the record.
const VerificadorCampos& VerificaRegistro000(QByteArrayView linha, qint64 numeroLinha, PeriodoArquivo& periodo,
                                             const DestinoProblemas& destino);

}  // namespace qarpa
