#pragma once
// The record writers of the file's frame: identity, persons, sources and
// end (record 100 has its own folder). Each reads the run's fixed data and
// writes through what it is given to change.
#include "export/registros/DadosExportacao.h"
#include "export/registros/SaidaRegistros.h"

namespace qarpa {

class TDM;

void Registro_000(const DadosExportacao& dados, TDM& dm, SaidaRegistros& saida);
void Registro_010(const DadosExportacao& dados, TDM& dm, SaidaRegistros& saida);
void Registro_020(const DadosExportacao& dados, TDM& dm, SaidaRegistros& saida);
void Registro_999(SaidaRegistros& saida);

}  // namespace qarpa
