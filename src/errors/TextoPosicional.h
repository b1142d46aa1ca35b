#pragma once
// Text primitives of the error rules. Positions count from 1 and 0 means
// "not found", so the rules' position arithmetic reads as written,
// including its behaviour when a fragment is missing.
#include <QString>

namespace qarpa {

// Upper-cases only the letters a to z; accented letters keep their case,
// so positions in the result match positions in the original.
QString MaiusculaAscii(const QString& texto);

// Position of the first occurrence of trecho at or after inicio; 0 if none.
int Posicao(const QString& trecho, const QString& texto, int inicio = 1);

// Up to quantidade characters from position inicio. A start before 1 counts
// as 1; a start past the end or a count below 1 gives an empty text.
QString Copia(const QString& texto, int inicio, int quantidade);

// From position inicio to the end.
QString CopiaAteFim(const QString& texto, int inicio);

// From position inicio up to, not including, the next occurrence of fim at
// or after inicio; to the end when fim does not occur there.
QString CopiaAte(const QString& texto, int inicio, const QString& fim);

// A name on a line of the client library's message: every line after the
// first starts with "-", and the name is what follows that mark.
QString SemMarcaDeLinha(const QString& nome);

}  // namespace qarpa
