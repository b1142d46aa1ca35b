#include "ui/GradeDados.h"

#include "common/Excecoes.h"
#include "data/dataset/OrdenaColuna.h"
#include "ui/LancaNoLaco.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace qarpa {

namespace {

const QColor Prata(192, 192, 192);
const QColor Realce(247, 222, 156);

std::vector<ColunaGrade> ColunasDoModelo(const std::vector<ColunaDados>& colunas) {
    std::vector<ColunaGrade> resultado;
    for (const ColunaDados& coluna : colunas) resultado.push_back({coluna.campo, coluna.titulo, coluna.editavel, coluna.calculada});
    return resultado;
}

// Characters a field's text takes, as the grid sizes a column by default.
int LarguraEmCaracteres(const DefCampo& campo) {
    switch (campo.tipo) {
    case TipoCampo::Texto:
    case TipoCampo::TextoFixo: return std::clamp(campo.tamanho, 4, 60);
    case TipoCampo::Decimal:
    case TipoCampo::Flutuante: return 14;
    case TipoCampo::DataHora: return 19;
    default: return 10;
    }
}

// Every cell: background by column and row, the highlight of the selected
// or focused cell, black (or the row's) text, then the style's drawing of
// the text, which takes these instead of its own selection colours.
class DelegadoGrade : public QStyledItemDelegate {
public:
    explicit DelegadoGrade(GradeDados& grade) : QStyledItemDelegate(&grade), grade_(grade) {}

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(opcao, index);
        QColor fundo = index.data(Qt::BackgroundRole).value<QColor>();
        if (grade_.coluna(index.column()).prata) fundo = Prata;
        if (opcao->state & (QStyle::State_Selected | QStyle::State_HasFocus)) fundo = Realce;
        opcao->backgroundBrush = fundo;
        const QColor texto = grade_.corTexto(index.row());
        opcao->palette.setColor(QPalette::Text, texto);
        opcao->palette.setColor(QPalette::HighlightedText, texto);
        opcao->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    }

private:
    GradeDados& grade_;
};

}  // namespace

GradeDados::GradeDados(Dataset& dataset, std::vector<ColunaDados> colunas, QWidget* parent)
    : QTableView(parent), dataset_(dataset), colunas_(std::move(colunas)) {
    modelo_ = new ModeloDataset(dataset_, ColunasDoModelo(colunas_), this);
    modelo_->setTratadorErro(LancaNoLaco);
    setModel(modelo_);
    setItemDelegate(new DelegadoGrade(*this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setFixedWidth(16);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setEdicao(false);

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) { linhaDaVistaMudou(atual); });
    connect(&dataset_, &Dataset::registroAtualMudou, this, &GradeDados::sincronizaVista);
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] {
        ajustaLarguras();
        sincronizaVista();
    });
    connect(modelo_, &QAbstractItemModel::rowsInserted, this, &GradeDados::sincronizaVista);
    connect(modelo_, &QAbstractItemModel::rowsRemoved, this, &GradeDados::sincronizaVista);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &GradeDados::tituloClicado);
    ajustaLarguras();
    sincronizaVista();
}

void GradeDados::setEdicao(bool edicao) {
    edicao_ = edicao;
    setEditTriggers(edicao ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed
                           : QAbstractItemView::NoEditTriggers);
}

void GradeDados::setColunaEditavel(int coluna, bool editavel) {
    colunas_.at(coluna).editavel = editavel;
    modelo_->setColunaEditavel(coluna, editavel);
}

void GradeDados::setSelecaoLinha(bool linha) {
    setSelectionBehavior(linha ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    if (currentIndex().isValid())
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect |
                                                     (linha ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
}

QColor GradeDados::corTexto(int posicao) const { return corTextoLinha_ ? corTextoLinha_(posicao) : QColor(Qt::black); }

void GradeDados::keyPressEvent(QKeyEvent* evento) {
    emit teclaPressionada(evento->key());
    QTableView::keyPressEvent(evento);
}

// The dataset's current row becomes the view's current row, in the same column.
void GradeDados::sincronizaVista() {
    const int linha = dataset_.posicaoAtual();
    if (linha < 0 || linha >= modelo_->rowCount()) return;
    const int coluna = std::max(currentIndex().column(), 0);
    if (currentIndex().row() == linha && currentIndex().column() == coluna) return;
    sincronizando_ = true;
    const QModelIndex alvo = modelo_->index(linha, coluna);
    selectionModel()->setCurrentIndex(alvo, QItemSelectionModel::ClearAndSelect |
                                                (selectionBehavior() == SelectRows ? QItemSelectionModel::Rows
                                                                                   : QItemSelectionModel::NoUpdate));
    scrollTo(alvo);
    sincronizando_ = false;
}

// Moving the view moves the dataset, which posts the row left; when the
// dataset refuses to leave it, the view goes back.
void GradeDados::linhaDaVistaMudou(const QModelIndex& atual) {
    if (sincronizando_ || !atual.isValid() || atual.row() == dataset_.posicaoAtual()) return;
    try {
        dataset_.setRecNo(atual.row() + 1);
    } catch (const Erro&) {
        LancaNoLaco(std::current_exception());
        QMetaObject::invokeMethod(this, &GradeDados::sincronizaVista, Qt::QueuedConnection);
    }
}

void GradeDados::tituloClicado(int coluna) {
    if (!ordenaPorTitulo_ || coluna < 0 || coluna >= int(colunas_.size())) return;
    const int campo = dataset_.indiceCampo(colunas_[coluna].campo);
    if (campo < 0 || dataset_.campos()[campo].tipo == TipoCampo::Memo) return;
    try {
        OrdenaColuna(&dataset_, colunas_[coluna].campo);
    } catch (const Erro&) {
        LancaNoLaco(std::current_exception());
    }
}

// Explicit widths at once; the others from their fields once the dataset
// is open, so that an open-close-open keeps what the user resized.
void GradeDados::ajustaLarguras() {
    if (largurasFeitas_) return;
    const int caractere = fontMetrics().averageCharWidth();
    bool todasFeitas = true;
    for (int i = 0; i < int(colunas_.size()); ++i) {
        const ColunaDados& coluna = colunas_[i];
        if (coluna.largura > 0) {
            setColumnWidth(i, coluna.largura);
            continue;
        }
        const int campo = dataset_.indiceCampo(coluna.campo);
        if (campo < 0) {
            todasFeitas = false;
            continue;
        }
        const int caracteres = std::max<int>(LarguraEmCaracteres(dataset_.campos()[campo]), coluna.titulo.size());
        setColumnWidth(i, caracteres * caractere + 12);
    }
    largurasFeitas_ = todasFeitas;
}

}  // namespace qarpa
