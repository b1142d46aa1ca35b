#include "registers/GradeCadastro.h"

#include "data/dataset/modelo/ModeloDataset.h"

#include <QHeaderView>
#include <QTableView>

namespace qarpa {

QTableView* GradeCadastro(const QString& nome, ModeloDataset* modelo, Dataset& dataset,
                          const std::vector<std::pair<int, int>>& larguras, SelecaoGrade selecao) {
    auto* grade = new QTableView;
    grade->setObjectName(nome);
    grade->setModel(modelo);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (selecao == SelecaoGrade::LinhaInteira) {
        grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        grade->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    grade->verticalHeader()->setDefaultSectionSize(20);
    for (const auto& [coluna, largura] : larguras) grade->setColumnWidth(coluna, largura);
    QObject::connect(grade->selectionModel(), &QItemSelectionModel::currentRowChanged, grade,
                     [&dataset](const QModelIndex& atual) {
                         // A row the view picks while a row is being edited is not the user's choice.
                         if (dataset.estado() != EstadoDataset::Navegacao || !atual.isValid()) return;
                         if (dataset.recNo() != atual.row() + 1) dataset.setRecNo(atual.row() + 1);
                     });
    return grade;
}

}  // namespace qarpa
