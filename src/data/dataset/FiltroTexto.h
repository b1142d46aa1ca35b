#pragma once
// Evaluator of the filter texts the module writes: comparisons of a field
// with a quoted literal or a number, joined by AND, keywords in any case,
// e.g. "EVTCE = '331'  AND OPERACAO = 'D' ". Operators: = and <>.
#include "data/dataset/Dataset.h"

namespace qarpa {

// Throws ErroDataset for a text it cannot read or a field the dataset lacks.
PredicadoFiltro CompilaFiltro(const QString& texto, const Dataset& dataset);

}  // namespace qarpa
