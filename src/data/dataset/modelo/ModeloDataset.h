#pragma once
// Table model over a Dataset for the grids: chosen columns with titles,
// editing that posts through the dataset, and the grids' alternating rows.
#include "data/dataset/Dataset.h"

#include <QAbstractTableModel>

#include <exception>
#include <functional>

namespace qarpa {

struct ColunaGrade {
    QString campo;
    QString titulo;
    bool editavel = false;
    // A column that no field of the dataset holds (a lookup): its text for
    // a row, by the row's position.
    std::function<QString(int linha)> calculada = {};
};

class ModeloDataset : public QAbstractTableModel {
    Q_OBJECT

public:
    ModeloDataset(Dataset& dataset, std::vector<ColunaGrade> colunas, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Moves to the row (posting the row left), edits and sets the value; the
    // row stays in edit mode and is posted when the current row moves on or
    // the dataset is posted, as data-aware grids do. A refused value goes to
    // the error handler and setData returns false; an edit that this call
    // started is cancelled, an edit already under way keeps its other values.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void setColunaEditavel(int coluna, bool editavel);
    const ColunaGrade& coluna(int coluna) const { return colunas_.at(coluna); }
    // The vertical header marks the current row with an arrow.
    // Receives the dataset's errors raised while editing through the grid.
    void setTratadorErro(std::function<void(std::exception_ptr)> tratador) { tratadorErro_ = std::move(tratador); }

private:
    void reinicia();

    Dataset& dataset_;
    std::vector<ColunaGrade> colunas_;
    std::vector<int> indicesCampos_;  // -1 while the dataset lacks the field
    int linhas_ = 0;  // row count as last announced to the views
    int indicador_ = -1;  // the row whose header shows the current-row arrow
    std::function<void(std::exception_ptr)> tratadorErro_;
};

}  // namespace qarpa
