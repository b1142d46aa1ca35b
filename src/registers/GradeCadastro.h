#pragma once
// The list grid of the register windows until every window moves to the
// shared data-aware grid: a read-only QTableView over a dataset model whose
// current row, chosen in the view, becomes the dataset's current row while
// the dataset is browsing.
#include <QString>

#include <utility>
#include <vector>

class QTableView;

namespace qarpa {

class Dataset;
class ModeloDataset;

enum class SelecaoGrade { Celula, LinhaInteira };

QTableView* GradeCadastro(const QString& nome, ModeloDataset* modelo, Dataset& dataset,
                          const std::vector<std::pair<int, int>>& larguras, SelecaoGrade selecao);

}  // namespace qarpa
