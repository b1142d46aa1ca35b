/*
 * Mirrors a Dataset as a flat table model for item views. Row count, current-row position and each
 * column's field position are cached here and refreshed only from the dataset's signals, so
 * begin/end insert and remove calls bracket each change in the order the views require. Cells show
 * the field's display text, or a column's calculada text when no field backs it. Edits go through
 * the dataset's own navigation and edit states, and any Erro goes to the error handler.
 */
#include "data/dataset/modelo/ModeloDataset.h"

#include "common/Excecoes.h"
#include "data/dataset/ConversaoCampo.h"

#include <QColor>

namespace qarpa {

namespace {

const QColor kLinhaImpar(239, 239, 230);
const QColor kLinhaPar(247, 247, 239);

}  // namespace

ModeloDataset::ModeloDataset(Dataset& dataset, std::vector<ColunaGrade> colunas, QObject* parent)
    : QAbstractTableModel(parent), dataset_(dataset), colunas_(std::move(colunas))
{
    // Row count and arrow position are cached so the model reports what the views were last told,
    // even while the dataset has already changed and not yet announced it.
    linhas_ = dataset_.linhasVisiveis();
    indicador_ = dataset_.posicaoAtual();
    // A column whose field the dataset lacks keeps -1 and takes its text from calculada instead.
    indicesCampos_.resize(colunas_.size(), -1);
    for (size_t i = 0; i < colunas_.size(); ++i)
        indicesCampos_[i] = dataset_.indiceCampo(colunas_[i].campo);

    connect(&dataset_, &Dataset::visaoReiniciada, this, &ModeloDataset::reinicia);
    connect(&dataset_, &Dataset::antesInserirLinha, this, [this](int posicao) { beginInsertRows({}, posicao, posicao); });
    // The cached count changes only here, between beginInsertRows and endInsertRows, so rowCount
    // grows exactly when the view expects it; removal below follows the same rule.
    connect(&dataset_, &Dataset::linhaInserida, this, [this] {
        linhas_ = dataset_.linhasVisiveis();
        indicador_ = dataset_.posicaoAtual();
        endInsertRows();
    });
    connect(&dataset_, &Dataset::antesRemoverLinha, this, [this](int posicao) { beginRemoveRows({}, posicao, posicao); });
    connect(&dataset_, &Dataset::linhaRemovida, this, [this] {
        linhas_ = dataset_.linhasVisiveis();
        indicador_ = dataset_.posicaoAtual();
        endRemoveRows();
    });
    connect(&dataset_, &Dataset::registroAtualMudou, this, [this](int posicao) {
        // Both the row that loses the arrow and the row that gains it repaint their header; a
        // position outside the cached rows, such as -1 with no current record, is skipped.
        for (const int linha : {indicador_, posicao}) {
            if (linha >= 0 && linha < linhas_)
                emit headerDataChanged(Qt::Vertical, linha, linha);
        }
        indicador_ = posicao;
    });
    connect(&dataset_, &Dataset::linhaAlterada, this, [this](int posicao) {
        if (posicao >= 0 && posicao < linhas_ && !colunas_.empty())
            emit dataChanged(index(posicao, 0), index(posicao, int(colunas_.size()) - 1));
    });
}

// The field positions are looked up again because a reopened dataset may
// bring other field definitions.
void ModeloDataset::reinicia()
{
    beginResetModel();
    for (size_t i = 0; i < colunas_.size(); ++i)
        indicesCampos_[i] = dataset_.indiceCampo(colunas_[i].campo);
    linhas_ = dataset_.linhasVisiveis();
    indicador_ = dataset_.posicaoAtual();
    endResetModel();
}

int ModeloDataset::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : linhas_;
}

int ModeloDataset::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(colunas_.size());
}

QVariant ModeloDataset::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const int campo = indicesCampos_[index.column()];
        // No field behind this column: the text comes from calculada with the row position, or the
        // cell stays empty when none is set.
        if (campo < 0) {
            const auto& calculada = colunas_[index.column()].calculada;
            return calculada ? QVariant(calculada(index.row())) : QVariant();
        }
        return TextoExibicao(dataset_.campos()[campo].tipo, dataset_.valorEm(index.row(), campo));
    }
    case Qt::BackgroundRole:
        return index.row() % 2 == 0 ? kLinhaImpar : kLinhaPar;  // record numbers count from 1
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    default:
        return {};
    }
}

QVariant ModeloDataset::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return section == dataset_.posicaoAtual() ? QStringLiteral("\u25B6") : QString();
    if (section >= 0 && section < int(colunas_.size()))
        return colunas_[section].titulo;
    return {};
}

Qt::ItemFlags ModeloDataset::flags(const QModelIndex& index) const
{
    Qt::ItemFlags resultado = QAbstractTableModel::flags(index);
    // Only columns marked editable and backed by a field accept edits, so a calculated column
    // never does; setData relies on this same check to refuse.
    if (index.isValid() && colunas_[index.column()].editavel && indicesCampos_[index.column()] >= 0)
        resultado |= Qt::ItemIsEditable;
    return resultado;
}

bool ModeloDataset::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    bool iniciouEdicao = false;
    try {
        // Rows count from 0 and record numbers from 1, so editing row 4 calls setRecNo(5).
        if (dataset_.posicaoAtual() != index.row())
            dataset_.setRecNo(index.row() + 1);
        if (dataset_.estado() == EstadoDataset::Navegacao) {
            dataset_.edita();
            iniciouEdicao = true;
        }
        // A null variant becomes a null value; anything else is handed over as its text.
        dataset_.setValor(indicesCampos_[index.column()], value.isNull() ? Valor() : Valor(value.toString()));
        return true;
    } catch (const Erro&) {
        // iniciouEdicao tells an edit this call opened apart from one already under way, which
        // must keep its values.
        if (iniciouEdicao && dataset_.estado() == EstadoDataset::Edicao)
            dataset_.cancela();
        if (tratadorErro_)
            tratadorErro_(std::current_exception());
        return false;
    }
}

void ModeloDataset::setColunaEditavel(int coluna, bool editavel)
{
    // at() throws std::out_of_range for a column outside the list.
    colunas_.at(coluna).editavel = editavel;
}

}  // namespace qarpa
