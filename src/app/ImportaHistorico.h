#pragma once
// Import of the suite's standard history codes (11000 up) from
// "QARPA_HISTO.XML" in the TABDEF folder into DESHIS, under the wait window.
#include "common/Dialogos.h"
#include "data/BaseDados.h"

namespace qarpa {

// Does nothing when DESHIS already holds code 11000. Otherwise replaces the
// codes from 11000 up with the file's rows in one transaction, committed only
// when the whole file was loaded; the rows the database refuses are left out
// and their codes reported in one box. A missing file is reported and
// start-up goes on.
void ImportaHistorico(TDM& dm, Dialogos& dialogos);

}  // namespace qarpa
