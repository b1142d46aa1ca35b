#pragma once
// Conversion of typed-in or loaded text into a field's stored form, the
// display form of a stored value, and the ordering of stored values.
//
// Stored forms, those of the database layer: integers as plain digits;
// decimals and floats with "." as the separator; dates "dd/MM/yyyy"; times
// "HH:mm:ss"; timestamps "dd/MM/yyyy HH:mm:ss" (".zzz" when there are
// milliseconds); booleans "True"/"False"; text as given, cut at the field size.
#include "data/dataset/DefCampo.h"

namespace qarpa {

// Throws ErroConversao with the dataset layer's own message when the text
// does not fit the field's kind. An empty text of a non-text field is NULL.
Valor NormalizaValor(const DefCampo& campo, const Valor& valor);

// The text shown for a stored value: decimals with the regional ",",
// timestamps without their time when it is midnight; NULL gives "".
QString TextoExibicao(TipoCampo tipo, const Valor& valor);

// Negative, zero or positive; NULL sorts before any value.
int ComparaValores(TipoCampo tipo, const Valor& a, const Valor& b);

// Equality as filters and locate see it: fixed-width text without its
// trailing blanks, as SQL compares it.
bool ValoresIguais(TipoCampo tipo, const Valor& a, const Valor& b);

}  // namespace qarpa
