/*
 * Builds the annex window. It has a period made of two month lists, an entity group with a company
 * code and its lookup, and a checkable list of annexes in which only the selected item stays
 * checked. The print button turns the selected annex and the months into a period. It makes that
 * annex's report window through its factory and runs it modally. While the report runs,
 * imprimindo_ blocks a second print, and closing the window becomes a cancel of the report; the
 * window then closes once the print has returned.
 */
#include "reports/janelas/TFrmAnexos.h"

#include "common/Dialogos.h"
#include "reports/calculo/PeriodoRelatorio.h"
#include "registers/TFrmLocEmpresa.h"
#include "reports/janelas/AnexosJanela.h"
#include "ui/ExecutaModal.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarpa {
namespace {

// Indexed by month number minus one.
const char* const Meses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                             "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

QComboBox* ListaMeses(const char* nome, QWidget* pai) {
    auto* lista = new QComboBox(pai);
    lista->setObjectName(QString::fromLatin1(nome));
    for (int mes = 1; mes <= 12; ++mes)
        lista->addItem(QStringLiteral("%1 - %2").arg(mes, 2, 10, QLatin1Char('0')).arg(QString::fromUtf8(Meses[mes - 1])));
    lista->setCurrentIndex(0);
    return lista;
}

}  // namespace

TFrmAnexos::TFrmAnexos(ServicosRelatorio servicos, QWidget* parent) : QWidget(parent), servicos_(servicos) {
    setObjectName(QStringLiteral("FrmAnexos"));
    setWindowTitle(QStringLiteral("Anexos do TCE - MT"));
    // Closing deletes the window, which is why its print must have returned first.
    setAttribute(Qt::WA_DeleteOnClose);

    CheckAnexos = new QListWidget(this);
    CheckAnexos->setObjectName(QStringLiteral("CheckAnexos"));
    // One item per annex, in the order of AnexosJanela; BtnImprimirClick uses the row as the index
    // into that same list.
    for (const AnexoJanela& anexo : AnexosJanela()) {
        auto* item = new QListWidgetItem(QString::fromUtf8(anexo.texto), CheckAnexos);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // No current row at the start, so nothing is selected or checked until the user picks an
    // annex.
    CheckAnexos->setCurrentRow(-1);
    // The selection, not the current item: taking the focus makes the first
    // item current without selecting it, and must check nothing.
    connect(CheckAnexos, &QListWidget::itemClicked, this, &TFrmAnexos::CheckAnexosClick);
    // Covers checks toggled directly in an item's box, which may not select the item.
    connect(CheckAnexos, &QListWidget::itemChanged, this, &TFrmAnexos::marcaMudou);
    connect(CheckAnexos, &QListWidget::itemSelectionChanged, this, &TFrmAnexos::CheckAnexosClick);

    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmAnexos::BtnImprimirClick);
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("BtnFechar"));
    connect(fechar, &QPushButton::clicked, this, &TFrmAnexos::fecha);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(BtnImprimir);
    rodape->addWidget(fechar);

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(montaPeriodo());
    coluna->addWidget(montaEntidade());
    coluna->addWidget(CheckAnexos, 1);
    coluna->addLayout(rodape);
}

QWidget* TFrmAnexos::montaPeriodo() {
    GroupMES = new QGroupBox(QString::fromUtf8("  Período de:  "), this);
    GroupMES->setObjectName(QStringLiteral("GroupMES"));
    EdtMesDe = ListaMeses("EdtMesDe", GroupMES);
    EdtMesAte = ListaMeses("EdtMesAte", GroupMES);
    auto* linha = new QHBoxLayout(GroupMES);
    linha->addWidget(EdtMesDe);
    linha->addWidget(new QLabel(QString::fromUtf8(" até "), GroupMES));
    linha->addWidget(EdtMesAte);
    linha->addStretch(1);
    return GroupMES;
}

QWidget* TFrmAnexos::montaEntidade() {
    RgEntidade = new QGroupBox(QStringLiteral("  Entidade  "), this);
    RgEntidade->setObjectName(QStringLiteral("RgEntidade"));
    opcoesEntidade_ = new QButtonGroup(RgEntidade);
    auto* opcoes = new QHBoxLayout;
    int indice = 0;
    // Ids follow the order: 0 for Consolidado and 1 for Entidade, which RgEntidadeIndice returns
    // through checkedId.
    for (const char* texto : {"Consolidado", "Entidade"}) {
        auto* opcao = new QRadioButton(QString::fromLatin1(texto), RgEntidade);
        opcao->setObjectName(QStringLiteral("RgEntidade%1").arg(indice));
        opcoesEntidade_->addButton(opcao, indice++);
        opcoes->addWidget(opcao);
    }
    opcoesEntidade_->button(0)->setChecked(true);
    connect(opcoesEntidade_, &QButtonGroup::idClicked, this, &TFrmAnexos::RgEntidadeClick);

    EdtEmpresa = new QLineEdit(RgEntidade);
    EdtEmpresa->setObjectName(QStringLiteral("EdtEmpresa"));
    // Digits only; an empty field is accepted.
    EdtEmpresa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EdtEmpresa));
    EdtEmpresa->setEnabled(false);
    EdtEmpresa->setFixedWidth(80);
    // The filter below makes Enter and the arrow keys move the focus out of this field.
    EdtEmpresa->installEventFilter(this);
    LocEmpresa = new QToolButton(RgEntidade);
    LocEmpresa->setObjectName(QStringLiteral("LocEmpresa"));
    LocEmpresa->setText(QStringLiteral("..."));
    LocEmpresa->setEnabled(false);
    connect(LocEmpresa, &QToolButton::clicked, this, &TFrmAnexos::LocEmpresaClick);
    NomeEmpresa = new QLabel(RgEntidade);
    NomeEmpresa->setObjectName(QStringLiteral("NomeEmpresa"));
    NomeEmpresa->setStyleSheet(QStringLiteral("color: blue;"));

    auto* empresa = new QHBoxLayout;
    empresa->addWidget(EdtEmpresa);
    empresa->addWidget(LocEmpresa);
    empresa->addWidget(NomeEmpresa, 1);
    auto* coluna = new QVBoxLayout(RgEntidade);
    coluna->addLayout(opcoes);
    coluna->addLayout(empresa);
    // Its place stays when it hides, so that the list below never moves under the mouse.
    QSizePolicy politica = RgEntidade->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    RgEntidade->setSizePolicy(politica);
    // Hidden until the first annex is selected; CheckAnexosClick shows it for row 0 only.
    RgEntidade->hide();
    return RgEntidade;
}

int TFrmAnexos::RgEntidadeIndice() const { return opcoesEntidade_->checkedId(); }

QString TFrmAnexos::EdtEmpresaTexto() const { return EdtEmpresa->text(); }

void TFrmAnexos::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Brings the checks in line with the selection each time the window is shown.
    CheckAnexosClick();
}

// The selected item is the one checked; the entity group belongs to the map report.
int TFrmAnexos::selecionado() const {
    const QList<QListWidgetItem*> itens = CheckAnexos->selectedItems();
    // Returns the row of the first selected item, or -1 when nothing is selected.
    return itens.isEmpty() ? -1 : CheckAnexos->row(itens.front());
}

void TFrmAnexos::fecha() {
    // Inside an MDI frame it closes the frame, so the frame goes too; standing alone, the window
    // closes itself.
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget()))
        moldura->close();
    else
        close();
}

void TFrmAnexos::marcaMudou(QListWidgetItem* item) {
    // Checking an unselected item makes it current, which in the list's default single selection
    // also selects it. The selection signal that follows then syncs the checks.
    if (item->checkState() == Qt::Checked && !item->isSelected()) {
        CheckAnexos->setCurrentItem(item);
        return;
    }
    // Any other change, an uncheck included, is put back in line, so the selected item cannot be
    // left unchecked.
    CheckAnexosClick();
}

void TFrmAnexos::CheckAnexosClick() {
    const int selecionado = this->selecionado();
    {
        // Blocked so that setting the checks does not re-enter marcaMudou through itemChanged.
        const QSignalBlocker bloqueio(CheckAnexos);
        for (int i = 0; i < CheckAnexos->count(); ++i)
            CheckAnexos->item(i)->setCheckState(i == selecionado ? Qt::Checked : Qt::Unchecked);
    }
    // With no selection, every item is unchecked and the groups keep their current visibility.
    if (selecionado < 0) return;
    GroupMES->setVisible(true);
    // The entity group belongs only to the first annex.
    RgEntidade->setVisible(selecionado == 0);
}

void TFrmAnexos::RgEntidadeClick() {
    const bool umaEntidade = RgEntidadeIndice() == 1;
    // Going back to Consolidado clears the code and the name it had looked up.
    if (!umaEntidade) {
        EdtEmpresa->clear();
        NomeEmpresa->clear();
    }
    EdtEmpresa->setEnabled(umaEntidade);
    LocEmpresa->setEnabled(umaEntidade);
}

void TFrmAnexos::LocEmpresaClick() {
    TFrmLocEmpresa lookup(servicos_.dm, this);
    // Closed before its statement is replaced, then reopened with all companies in code order.
    lookup.CdsLocEmpresa.Close();
    lookup.CdsLocEmpresa.CommandText = QStringLiteral("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA");
    lookup.CdsLocEmpresa.Open();
    // Only an accepted lookup fills the code and name; cancelling leaves them as they were.
    if (ExecutaModal(lookup) == QDialog::Accepted) {
        EdtEmpresa->setText(lookup.CdsLocEmpresa.texto(QStringLiteral("EMPRESA")));
        NomeEmpresa->setText(lookup.CdsLocEmpresa.texto(QStringLiteral("NOME")));
    }
    if (EdtEmpresa->isEnabled()) EdtEmpresa->setFocus();
}

void TFrmAnexos::cancelaEFecha() {
    if (!imprimindo_) {
        fecha();
        return;
    }
    // The window cannot close now; Libera in BtnImprimirClick queues fecha once the print has
    // returned.
    fechaAoTerminar_ = true;
    if (relatorio_) relatorio_->cancela();
}

// The window never goes from under its own print: the print is cancelled
// and the window closes once it has returned.
void TFrmAnexos::closeEvent(QCloseEvent* evento) {
    if (!imprimindo_) {
        QWidget::closeEvent(evento);
        return;
    }
    // The close is refused now and redone later through cancelaEFecha.
    evento->ignore();
    cancelaEFecha();
}

// Esc that no control of the window took closes it.
void TFrmAnexos::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        fecha();
        return;
    }
    QWidget::keyPressEvent(evento);
}

bool TFrmAnexos::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == EdtEmpresa && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Enter and Down move on to the next control, and Up moves back, as in the rest of the
        // form.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (tecla == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TFrmAnexos::BtnImprimirClick() {
    if (imprimindo_) return;
    // The year is read from the header on each print, so a change there shows up without reopening
    // the window.
    AnoATU = LeCabecalho(servicos_.dm).MEXER;
    const int selecionado = this->selecionado();
    if (selecionado < 0) return;

    const AnexoJanela& anexo = AnexosJanela().at(size_t(selecionado));
    // The period comes from the two-digit month prefixes of both lists and the year.
    const PeriodoRelatorio periodo = CalculaPeriodo(EdtMesDe->currentText().left(2), EdtMesAte->currentText().left(2), AnoATU);

    // A second print cannot start while this one runs: the report pumps messages.
    imprimindo_ = true;
    BtnImprimir->setEnabled(false);
    // Its destructor runs on every exit from here on, exceptions included, and re-enables
    // printing.
    struct Libera {
        TFrmAnexos& janela;
        ~Libera() {
            janela.imprimindo_ = false;
            janela.BtnImprimir->setEnabled(true);
            // Queued: the window is freed from the event loop, never under its print.
            if (janela.fechaAoTerminar_) QMetaObject::invokeMethod(&janela, &TFrmAnexos::fecha, Qt::QueuedConnection);
        }
    } libera{*this};
    // Declared after libera, so this window is destroyed first and Libera's cleanup runs with it
    // already gone; relatorio_ is only used while imprimindo_ is set.
    const std::unique_ptr<JanelaRelatorio> janela = anexo.fabrica(*this, servicos_);
    relatorio_ = janela.get();
    janela->DT1 = periodo.DT1;
    janela->DT2 = periodo.DT2;
    // Blocks until the run ends. Close and Esc events still arrive here in the meantime, which is
    // why imprimindo_ is checked in closeEvent.
    janela->Mostra();
}

}  // namespace qarpa
