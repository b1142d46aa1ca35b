/*
 * Builds a QTableView over a ModeloDataset and keeps the view's current row and the dataset's
 * current row in step. Dataset moves call sincronizaVista and view moves call linhaDaVistaMudou;
 * the sincronizando_ flag stops each from echoing the other. A private delegate paints each cell,
 * formats amount columns, limits editors to their field and turns Enter into commit-and-advance.
 * Column widths are measured once, in a queued call after the first fill that has rows. Model
 * errors go to LancaNoLaco, except during encerraEdicao, which adds a handler that also records
 * the refusal.
 */
#include "ui/GradeDados.h"

#include "common/Excecoes.h"
#include "common/FormataValor.h"
#include "data/dataset/OrdenaColuna.h"
#include "ui/LancaNoLaco.h"
#include "ui/LimiteCampo.h"
#include "ui/LimiteTexto.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMetaProperty>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace qarpa {

namespace {

const QColor Prata(192, 192, 192);
const QColor Realce(247, 222, 156);

// Hands the model each column's field, title, editability and calculated text. Width and silver
// stay in the grid.
std::vector<ColunaGrade> ColunasDoModelo(const std::vector<ColunaDados>& colunas) {
    std::vector<ColunaGrade> resultado;
    for (const ColunaDados& coluna : colunas) resultado.push_back({coluna.campo, coluna.titulo, coluna.editavel, coluna.calculada});
    return resultado;
}

// Decimal and floating-point fields are the ones shown as amounts.
bool EhValor(TipoCampo tipo) { return tipo == TipoCampo::Decimal || tipo == TipoCampo::Flutuante; }

// An amount as the reports print it: 150.000,00. A floating-point field's
// text may come in exponent form (1e+06).
QString TextoDoValor(TipoCampo tipo, const QString& texto) {
    // An empty text is returned as it is, so it never becomes a formatted zero.
    if (texto.isEmpty()) return texto;
    if (tipo == TipoCampo::Decimal) {
        try {
            return FormataValor(Decimal::Converte(texto));
        } catch (const Erro&) {
            // A decimal text that Decimal::Converte rejects is shown unformatted.
            return texto;
        }
    }
    bool ok = false;
    const double valor = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor, 'f', 2) : texto;
}

// Rows read to size the columns: enough for a register, cheap for a long list.
constexpr int LinhasMedidas = 2000;

// Every cell: background by column and row, the highlight of the selected
// or focused cell, black (or the row's) text, then the style's drawing of
// the text, which takes these instead of its own selection colours.
class DelegadoGrade : public QStyledItemDelegate {
public:
    // The delegate is parented to the grid and holds it by reference, so it never outlives the
    // grid.
    explicit DelegadoGrade(GradeDados& grade) : QStyledItemDelegate(&grade), grade_(grade) {}

protected:
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(pai, opcao, index);
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            // A line-edit editor takes only what its column's field can store. A column with no
            // field goes to LimitaTexto with 0 instead.
            if (const DefCampo* campo = grade_.campoDaColuna(index.column())) LimitaAoCampo(*edit, *campo);
            else LimitaTexto(*edit, 0);
        }
        // The grid records the editor and its index so that encerraEdicao can commit it later.
        grade_.editorAberto(editor, index);
        return editor;
    }

    // Enter in a cell editor commits the cell and goes on to the next field.
    bool eventFilter(QObject* editor, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                // Enter is consumed either way. When the dataset refuses the value, the editor
                // still closes but the current cell stays.
                if (grade_.encerraEdicao()) grade_.avancaCampo();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(editor, evento);
    }

    // The whole text of a cell its column cuts.
    bool helpEvent(QHelpEvent* evento, QAbstractItemView* vista, const QStyleOptionViewItem& opcao,
                   const QModelIndex& index) override {
        if (evento->type() != QEvent::ToolTip || !index.isValid()) return false;
        const QString texto = grade_.textoExibido(index);
        // When the text fits its cell with 8 pixels to spare, any tooltip left from another cell
        // is hidden. Returning true stops the default tooltip.
        if (opcao.fontMetrics.horizontalAdvance(texto) + 8 <= vista->visualRect(index).width()) {
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(evento->globalPos(), texto, vista->viewport());
        return true;
    }

    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(opcao, index);
        // Amount columns show the formatted text, right-aligned.
        if (grade_.colunaDeValor(index.column())) {
            opcao->text = grade_.textoExibido(index);
            opcao->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
        }
        // The model's background comes first, then silver for a silver column, then the highlight.
        // Each one overrides the one before.
        QColor fundo = index.data(Qt::BackgroundRole).value<QColor>();
        if (grade_.coluna(index.column()).prata) fundo = Prata;
        if (opcao->state & (QStyle::State_Selected | QStyle::State_HasFocus)) fundo = Realce;
        opcao->backgroundBrush = fundo;
        const QColor texto = grade_.corTexto(index.row());
        opcao->palette.setColor(QPalette::Text, texto);
        opcao->palette.setColor(QPalette::HighlightedText, texto);
        // Clearing the selected and focus flags keeps the style from painting its own selection
        // colours over these.
        opcao->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    }

private:
    GradeDados& grade_;
};

}  // namespace

GradeDados::GradeDados(Dataset& dataset, std::vector<ColunaDados> colunas, QWidget* parent)
    : QTableView(parent), dataset_(dataset), colunas_(std::move(colunas)) {
    // The model is parented to the grid.
    modelo_ = new ModeloDataset(dataset_, ColunasDoModelo(colunas_), this);
    // Errors the model catches go to LancaNoLaco unless encerraEdicao has swapped the handler.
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
    // Starts in browse mode, with no edit triggers.
    setEdicao(false);

    // Connected after setModel, since setModel replaces the selection model.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) { linhaDaVistaMudou(atual); });
    connect(&dataset_, &Dataset::registroAtualMudou, this, &GradeDados::sincronizaVista);
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] {
        agendaLarguras();
        sincronizaVista();
    });
    // Resets and inserts may bring new rows to measure. Removals only need the current row synced
    // again.
    connect(modelo_, &QAbstractItemModel::rowsInserted, this, [this] {
        agendaLarguras();
        sincronizaVista();
    });
    connect(modelo_, &QAbstractItemModel::rowsRemoved, this, &GradeDados::sincronizaVista);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &GradeDados::tituloClicado);
    // Explicit widths apply now. ajustaLarguras may widen them later but never narrows them below
    // this.
    for (int i = 0; i < int(colunas_.size()); ++i)
        if (colunas_[i].largura > 0) setColumnWidth(i, colunas_[i].largura);
    agendaLarguras();
    sincronizaVista();
}

void GradeDados::setEdicao(bool edicao) {
    edicao_ = edicao;
    // Any typed key starts an edit as well as a double click or the edit key.
    setEditTriggers(edicao ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed
                           : QAbstractItemView::NoEditTriggers);
}

void GradeDados::setColunaEditavel(int coluna, bool editavel) {
    // at() throws for a bad column before the model is touched.
    colunas_.at(coluna).editavel = editavel;
    modelo_->setColunaEditavel(coluna, editavel);
}

void GradeDados::setSelecaoLinha(bool linha) {
    setSelectionBehavior(linha ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    // Selecting the current cell again switches the highlight between one cell and the whole row
    // at once.
    if (currentIndex().isValid())
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect |
                                                     (linha ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
}

void GradeDados::editorAberto(QWidget* editor, const QModelIndex& indice) {
    editor_ = editor;
    indiceEditor_ = indice;
}

bool GradeDados::encerraEdicao() {
    // With no open editor there is nothing to commit, and that counts as accepted. The QPointer
    // turns null once the editor is destroyed.
    if (!editor_ || state() != EditingState) return true;
    QWidget* editor = editor_;
    // The editor's user property holds its value: the text for a line edit, or texto for EditData.
    const QVariant texto = editor->metaObject()->userProperty().read(editor);
    bool aceito = true;
    // The temporary handler records the refusal and still reports the error. The default handler
    // is back before the editor closes.
    modelo_->setTratadorErro([&aceito](std::exception_ptr erro) {
        aceito = false;
        LancaNoLaco(erro);
    });
    // The persistent index follows rows that move while the editor is open. If it has become
    // invalid, nothing is written.
    if (indiceEditor_.isValid()) modelo_->setData(indiceEditor_, texto);
    modelo_->setTratadorErro(LancaNoLaco);
    // NoHint closes the editor without moving, since the model already holds the value or has
    // refused it.
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return aceito;
}

void GradeDados::descartaEdicao() {
    // RevertModelCache drops the editor's text instead of writing it.
    if (editor_ && state() == EditingState) closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
}

bool GradeDados::colunaDeValor(int coluna) const {
    const int campo = dataset_.indiceCampo(colunas_.at(coluna).campo);
    // A column whose field the dataset does not have is never an amount.
    return campo >= 0 && EhValor(dataset_.campos()[campo].tipo);
}

const DefCampo* GradeDados::campoDaColuna(int coluna) const {
    const int campo = dataset_.indiceCampo(colunas_.at(coluna).campo);
    return campo < 0 ? nullptr : &dataset_.campos()[campo];
}

void GradeDados::avancaCampo() {
    // moveCursor with MoveNext finds the cell Tab would reach. An invalid result leaves the
    // current cell as it is.
    const QModelIndex proximo = moveCursor(MoveNext, Qt::NoModifier);
    if (proximo.isValid()) setCurrentIndex(proximo);
}

// While editing, a key typed in a column that takes no typing (one filled
// from a lookup) does nothing: type-ahead would move the current row under
// the user, and the lookup key would then change another row.
void GradeDados::keyboardSearch(const QString& busca) {
    if (!edicao_) QTableView::keyboardSearch(busca);
}

QString GradeDados::textoExibido(const QModelIndex& indice) const {
    const QString texto = indice.data().toString();
    if (!colunaDeValor(indice.column())) return texto;
    // The field is looked up again for its type; colunaDeValor has already shown it exists.
    return TextoDoValor(dataset_.campos()[dataset_.indiceCampo(colunas_[indice.column()].campo)].tipo, texto);
}

QColor GradeDados::corTexto(int posicao) const { return corTextoLinha_ ? corTextoLinha_(posicao) : QColor(Qt::black); }

void GradeDados::keyPressEvent(QKeyEvent* evento) {
    // Emitted for every key, including those the grid then handles itself.
    emit teclaPressionada(evento->key());
    const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    // In edit mode, Enter outside an editor moves to the next cell, as Tab does. Otherwise Enter
    // gets the view's own handling.
    if (enter && edicao_ && state() != EditingState) {
        avancaCampo();
        return;
    }
    QTableView::keyPressEvent(evento);
}

// The dataset's current row becomes the view's current row, in the same column.
void GradeDados::sincronizaVista() {
    const int linha = dataset_.posicaoAtual();
    // A negative position, or one past the model's rows, leaves the view as it is.
    if (linha < 0 || linha >= modelo_->rowCount()) return;
    // Keeps the current column, or column 0 when there is no current cell.
    const int coluna = std::max(currentIndex().column(), 0);
    if (currentIndex().row() == linha && currentIndex().column() == coluna) return;
    // The flag keeps linhaDaVistaMudou from sending this move back to the dataset.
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
        // setRecNo counts from 1 and the view from 0, so view row 0 is record 1.
        dataset_.setRecNo(atual.row() + 1);
    } catch (const Erro&) {
        LancaNoLaco(std::current_exception());
        // Queued so that the view returns to the dataset's row only after the current selection
        // change has finished.
        QMetaObject::invokeMethod(this, &GradeDados::sincronizaVista, Qt::QueuedConnection);
    }
}

void GradeDados::tituloClicado(int coluna) {
    if (!ordenaPorTitulo_ || coluna < 0 || coluna >= int(colunas_.size())) return;
    const int campo = dataset_.indiceCampo(colunas_[coluna].campo);
    // Memo columns and columns without a field do not sort.
    if (campo < 0 || dataset_.campos()[campo].tipo == TipoCampo::Memo) return;
    try {
        // An error from the sort goes to the application handler instead of escaping the click.
        OrdenaColuna(&dataset_, colunas_[coluna].campo);
    } catch (const Erro&) {
        LancaNoLaco(std::current_exception());
    }
}

// Measured once the rows of a fill are all in (a picker appends its rows
// one by one).
void GradeDados::agendaLarguras() {
    // At most one measuring call is queued at a time, and none once the widths are done.
    if (largurasFeitas_ || larguraAgendada_) return;
    larguraAgendada_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            larguraAgendada_ = false;
            ajustaLarguras();
        },
        Qt::QueuedConnection);
}

// Each column as wide as its title and its widest value (at least its
// explicit width, at most LarguraMaxima), once the dataset has rows, so
// that an open-close-open keeps what the user resized.
void GradeDados::ajustaLarguras() {
    // Returns without marking the widths done when the dataset is closed or empty, so a later
    // reset or insert tries again.
    if (largurasFeitas_ || !dataset_.ativo() || modelo_->rowCount() == 0) return;
    const QFontMetrics titulos = horizontalHeader()->fontMetrics();
    const QFontMetrics celulas = fontMetrics();
    // At most LinhasMedidas rows are read: a list of 50000 rows is measured on its first 2000.
    const int linhas = std::min(modelo_->rowCount(), LinhasMedidas);
    for (int i = 0; i < int(colunas_.size()); ++i) {
        // Starts at the larger of the explicit width and the title's width plus 24.
        int largura = std::max(colunas_[i].largura, titulos.horizontalAdvance(colunas_[i].titulo) + 24);
        // Stops reading rows once the column reaches LarguraMaxima.
        for (int linha = 0; linha < linhas && largura < LarguraMaxima; ++linha)
            largura = std::max(largura, celulas.horizontalAdvance(textoExibido(modelo_->index(linha, i))) + 12);
        // The width is capped at LarguraMaxima unless the explicit width is larger. A 100-pixel
        // title with 900-pixel values gives 640; with an explicit 700 it gives 700.
        setColumnWidth(i, std::min(largura, std::max(colunas_[i].largura, LarguraMaxima)));
    }
    // Set only after a real measuring, so later fills keep the widths the user resized.
    largurasFeitas_ = true;
}

}  // namespace qarpa
