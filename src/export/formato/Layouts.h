#pragma once
// The layout tables of the five record types of the export file. Value names
// are upper case; the rows of each table (Layout*.cpp) list them.
#include "export/formato/LayoutRegistro.h"

namespace qarpa {

// Record 000, one table per layout generation; each fixes its version text
// and the width of the municipality code. Values: MEXER, COD_MUNIC,
// TIPO_ENTIDADE ("1" or "2"), REFERENCIA (the period code, or "998"),
// DATA_GERACAO (dd/mm/yyyy) and DECLARACAO (digits only).
extern const LayoutRegistro Layout000_BAL201700;
extern const LayoutRegistro Layout000_BAL201600;
extern const LayoutRegistro Layout000_BAL201500;
extern const LayoutRegistro Layout000_BAL200801;

// The generation of record 000 for an exercise year and a period code.
const LayoutRegistro& LayoutRegistro000(int anoExercicio, const QString& referencia);

// How many digits "Código da Última Declaração" may have: the width of its
// field, the same in every generation of record 000.
extern const int LarguraDeclaracao;

extern const LayoutRegistro Layout010;
extern const LayoutRegistro Layout020;
extern const LayoutRegistro Layout100;
extern const LayoutRegistro Layout999;

}  // namespace qarpa
