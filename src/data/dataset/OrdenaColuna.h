#pragma once
// Sorting a dataset by a grid column's field, as a click on the column's
// title does: a new column sorts ascending, further clicks on the same
// column alternate between descending and ascending.
#include "data/dataset/Dataset.h"

namespace qarpa {

// Replaces every index definition by "idx" + field + "Asc" (ascending) and
// "idx" + field + "Dec" (descending), and activates the ascending one.
void CriaIndiceColuna(Dataset& dataset, const QString& campo);

// Sorts by the clicked column's field, then moves to the first row. Does
// nothing without a dataset or while it is closed. A sort set only by field
// names (no index definitions) counts as ascending on those fields.
void OrdenaColuna(Dataset* dataset, const QString& campo);

}  // namespace qarpa
