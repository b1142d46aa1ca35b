#pragma once
// The data-aware grid of the register windows and lookups: a QTableView over
// a ModeloDataset whose current row and the dataset's current row follow
// each other, with per-column titles, widths, editing and colours.
//
// Colours (painted by the grid's delegate): black text; alternating row
// colours RGB 239,239,230 (odd record numbers) and 247,247,239 (even), or
// silver for a silver column; RGB 247,222,156 for a selected or focused
// cell. Moving to another row posts the row left into the change log (the
// dataset does it when its current row moves); a value the dataset refuses
// (text in an integer column...) raises the dataset's own error through the
// application-wide handler, and the cell keeps its value. While editing,
// Enter commits the cell and goes to the next one, as Tab does.
//
// Amounts (decimal and floating-point fields) read as the reports print them,
// right-aligned with the Brazilian separators. Columns are as wide as their
// title and their widest value, up to a maximum; a text cut by its column
// shows whole in a tooltip. A cell editor takes only what its field can
// store (LimitaAoCampo).
#include "data/dataset/modelo/ModeloDataset.h"

#include <QColor>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <vector>

namespace qarpa {

struct ColunaDados {
    QString campo;
    QString titulo;
    int largura = 0;  // pixels, at least; 0: as wide as the title and the values
    bool editavel = false;
    bool prata = false;  // silver background in every row
    std::function<QString(int linha)> calculada = {};  // see ColunaGrade
};

class GradeDados : public QTableView {
    Q_OBJECT
public:
    GradeDados(Dataset& dataset, std::vector<ColunaDados> colunas, QWidget* parent = nullptr);

    Dataset& dataset() const { return dataset_; }
    ModeloDataset& modelo() const { return *modelo_; }
    const ColunaDados& coluna(int coluna) const { return colunas_.at(coluna); }

    // Options: the browse set (titles, indicator, column resizing, lines, Tab
    // between cells, no editing) or the browse set plus editing, where typing
    // or a double click edits the editable columns.
    void setEdicao(bool edicao);
    bool edicao() const { return edicao_; }
    void setColunaEditavel(int coluna, bool editavel);
    // The whole current row is selected and highlighted (pickers, lookups).
    void setSelecaoLinha(bool linha);
    // A click on a column title sorts the dataset by the column's field with
    // OrdenaColuna; titles of memo columns and of columns without a field are
    // ignored. Off by default.
    void setOrdenaPorTitulo(bool ordena) { ordenaPorTitulo_ = ordena; }
    // Text colour of a row (by visible position); black when not set.
    void setCorTextoLinha(std::function<QColor(int posicao)> cor) { corTextoLinha_ = std::move(cor); }

    // Ends an open cell editor as a confirm must: its text goes into the
    // dataset, true; or the dataset refuses it, the error goes to the
    // application handler and the cell keeps its value, false.
    bool encerraEdicao();
    // Closes an open cell editor without keeping its text.
    void descartaEdicao();

    // Widest a column grows to fit its values.
    static constexpr int LarguraMaxima = 640;

    // For the delegate.
    QColor corTexto(int posicao) const;
    void editorAberto(QWidget* editor, const QModelIndex& indice);
    bool colunaDeValor(int coluna) const;
    // The definition of a column's field; null for a column without one.
    const DefCampo* campoDaColuna(int coluna) const;
    // Makes the next cell current, as Tab does (Enter while editing).
    void avancaCampo();
    void keyboardSearch(const QString& busca) override;
    // The text a cell shows (amounts formatted).
    QString textoExibido(const QModelIndex& indice) const;

signals:
    // A key pressed in the grid, before the grid's own handling (F2, F3...).
    void teclaPressionada(int tecla);

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void sincronizaVista();
    void linhaDaVistaMudou(const QModelIndex& atual);
    void tituloClicado(int coluna);
    void agendaLarguras();
    void ajustaLarguras();

    Dataset& dataset_;
    std::vector<ColunaDados> colunas_;
    ModeloDataset* modelo_;
    bool edicao_ = false;
    bool ordenaPorTitulo_ = false;
    bool sincronizando_ = false;
    bool largurasFeitas_ = false;
    bool larguraAgendada_ = false;
    std::function<QColor(int)> corTextoLinha_;
    QPointer<QWidget> editor_;
    QPersistentModelIndex indiceEditor_;
};

}  // namespace qarpa
