#pragma once
// The one check that an entity number names a row of TABEMPRESA, for every
// place that takes a number from the user: the export, its pre-check, the
// reports and the terms register.

namespace qarpa {

class TDM;

// Connects when needed; throws the database's errors.
bool EntidadeCadastrada(TDM& dm, int numero);

}  // namespace qarpa
