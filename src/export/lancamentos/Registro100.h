#pragma once
// Record 100, the journal entries of the period.
#include "export/registros/DadosExportacao.h"
#include "export/registros/SaidaRegistros.h"

namespace qarpa {

class TDM;

// The persons list of the period must be open in the data module's CdsRet
// (MontaListaPessoas).
void Registro_100(const DadosExportacao& dados, TDM& dm, SaidaRegistros& saida);

}  // namespace qarpa
