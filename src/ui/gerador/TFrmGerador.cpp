/*
 * The eVarda file generator window. The user picks a period, an entity, a declaration code and a
 * folder, and BtnConfirmaClick runs an ExportacaoEvarda on the GUI thread, passing this window to
 * it. The run's progress comes back through statusAberto, statusFechado, progressoTipos,
 * progressoLinhas and linhaMemo, and cancelamentoPedido polls the cancel flag. Because the run
 * blocks, the window processes events from those calls to stay responsive. executando_ guards
 * against a second run and against closing the window mid-run. Double-clicking a memo line asks
 * for the register that corrects it.
 */
#include "ui/gerador/TFrmGerador.h"

#include "common/Funcoes.h"
#include "data/BaseDados.h"
#include "export/execucao/ExportacaoEvarda.h"
#include "export/execucao/PreChecagensAno.h"
#include "export/formato/Layouts.h"
#include "ui/Componentes.h"
#include "ui/FiltroDigitos.h"
#include "ui/TextoTela.h"
#include "ui/gerador/IconesStatus.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace qarpa {
namespace {

const QString Fechar = QStringLiteral("Fecha&r");
const QString Cancelar = QStringLiteral("Cancela&r");
// Pending messages run at most this often from the polling calls, so that a
// click on "Cancela&r" is seen well within half a second.
constexpr int IntervaloAtencaoMs = 50;

// Restores the idle state however BtnConfirmaClick leaves, an exception included.
template <typename F>
struct AoSair {
    F acao;
    ~AoSair() { acao(); }
};
// Lets AoSair{lambda} deduce F from the lambda's type.
template <typename F>
AoSair(F) -> AoSair<F>;

}  // namespace

TFrmGerador::TFrmGerador(TDM& dm, Dialogos& dialogos, QWidget* parent)
    : QWidget(parent), dm_(dm), dialogos_(dialogos) {
    setObjectName(QStringLiteral("FrmGerador"));
    setWindowTitle(QStringLiteral("Gerador de Arquivos (eVarda)"));
    // Each icon is drawn once and stored in icones_ at the index of its enum value.
    for (ImagemStatus imagem : {ImagemStatus::Preenchendo, ImagemStatus::Sucesso, ImagemStatus::Erro, ImagemStatus::Vazio})
        icones_[static_cast<size_t>(imagem)] = DesenhaIconeStatus(imagem);
    montaTela();
}

void TFrmGerador::montaTela() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PainelTitulo(QStringLiteral("PnTitulo"), QStringLiteral("   Gerador de Arquivos (eVarda)")));
    layout->addWidget(montaEscolhas());

    lstArqs = new QTreeWidget;
    lstArqs->setObjectName(QStringLiteral("lstArqs"));
    lstArqs->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Registros"), QStringLiteral("Data")});
    lstArqs->setColumnWidth(0, 400);
    lstArqs->setColumnWidth(1, 90);
    lstArqs->setColumnWidth(2, 490);
    lstArqs->setRootIsDecorated(false);
    lstArqs->setIconSize(QSize(16, 16));
    // Room for the five record types however small the window (the columns
    // may need the horizontal scroll bar): the memo gives way.
    const int linha = std::max(lstArqs->fontMetrics().height(), 16) + 6;
    lstArqs->setMinimumHeight(lstArqs->header()->sizeHint().height() + 5 * linha + 2 * lstArqs->frameWidth() +
                              lstArqs->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    lstArqs->setStyleSheet(QStringLiteral("QTreeWidget::item { border-bottom: 1px solid #d0d0d0; "
                                          "border-right: 1px solid #d0d0d0; }"));
    layout->addWidget(lstArqs, 1);
    layout->addWidget(montaLegenda());

    layout->addWidget(PainelTitulo(QStringLiteral("RzPanel1"), QString::fromUtf8("    Inconsistências")));
    Memoerro = new QPlainTextEdit;
    Memoerro->setObjectName(QStringLiteral("Memoerro"));
    Memoerro->setReadOnly(true);
    // The memo's viewport is filtered because its mouse events arrive there. edtLocal already
    // exists, since montaEscolhas ran above.
    Memoerro->viewport()->installEventFilter(this);
    edtLocal->installEventFilter(this);
    Memoerro->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memoerro, &QPlainTextEdit::customContextMenuRequested, this, &TFrmGerador::menuMemo);
    layout->addWidget(Memoerro, 2);

    p1 = new QProgressBar;
    p1->setObjectName(QStringLiteral("p1"));
    p2 = new QProgressBar;
    p2->setObjectName(QStringLiteral("p2"));
    for (QProgressBar* barra : {p1, p2}) {
        // A range of 0 to 1 at value 0 shows an empty bar until the run sets the real ranges.
        barra->setRange(0, 1);
        barra->setValue(0);
        layout->addWidget(barra);
    }

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnprechecar = new QPushButton(QString::fromUtf8("Pré-&checar o ano"));
    btnprechecar->setObjectName(QStringLiteral("btnprechecar"));
    btnprechecar->setToolTip(QString::fromUtf8("Verificações prévias de todos os períodos (901, 401, 402, 403 e 999), "
                                               "sem gerar arquivo (Alt+C)"));
    botoes->addWidget(btnprechecar);
    btnconfirma = new QPushButton(QStringLiteral("&Gerar TXT"));
    btnconfirma->setObjectName(QStringLiteral("btnconfirma"));
    btnfechar = new QPushButton(Fechar);
    btnfechar->setObjectName(QStringLiteral("btnfechar"));
    botoes->addWidget(btnconfirma);
    botoes->addWidget(btnfechar);
    layout->addLayout(botoes);

    connect(btnprechecar, &QPushButton::clicked, this, &TFrmGerador::BtnPrechecarClick);
    connect(btnconfirma, &QPushButton::clicked, this, &TFrmGerador::BtnConfirmaClick);
    connect(btnfechar, &QPushButton::clicked, this, &TFrmGerador::BtnFecharClick);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // This limits Esc to this window and its children, so other windows keep their own Esc.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    // Esc on an open drop-down list closes the list only.
    connect(esc, &QShortcut::activated, this, [this] {
        if (QWidget* lista = QApplication::activePopupWidget()) {
            lista->close();
            return;
        }
        btnfechar->click();
    });
}

QWidget* TFrmGerador::montaEscolhas() {
    auto* escolhas = new QWidget;
    auto* formulario = new QFormLayout(escolhas);

    CbMes = new QComboBox;
    CbMes->setObjectName(QStringLiteral("CbMes"));
    CbMes->addItems({QString::fromUtf8("401 - 1º QUADRIMESTRE"), QString::fromUtf8("402 - 2º QUADRIMESTRE"),
                     QString::fromUtf8("403 - 3º QUADRIMESTRE"), QStringLiteral("901 - LOA"),
                     QString::fromUtf8("999 - BALANÇO GERAL")});
    // No period is preselected, so currentText stays empty until the user chooses one.
    CbMes->setCurrentIndex(-1);
    ckretifica = new QCheckBox(QStringLiteral("Retificadora"));
    ckretifica->setObjectName(QStringLiteral("ckretifica"));
    auto* referencia = new QHBoxLayout;
    referencia->addWidget(CbMes, 1);
    referencia->addWidget(ckretifica);
    formulario->addRow(QString::fromUtf8("Referência"), referencia);

    cbent = new QComboBox;
    cbent->setObjectName(QStringLiteral("cbent"));
    formulario->addRow(QStringLiteral("Entidade"), cbent);

    EdDeclara = new QLineEdit;
    EdDeclara->setObjectName(QStringLiteral("EdDeclara"));
    AceitaSoDigitos(*EdDeclara, LarguraDeclaracao);
    formulario->addRow(QString::fromUtf8("Código da Última Declaração"), EdDeclara);

    // The folder is only chosen in the folder dialog: the field looks
    // read-only, and Enter, F4 or a double click on it opens the dialog.
    edtLocal = new QLineEdit;
    edtLocal->setObjectName(QStringLiteral("edtLocal"));
    edtLocal->setReadOnly(true);
    edtLocal->setPlaceholderText(QString::fromUtf8("Enter, F4 ou duplo clique para escolher a pasta"));
    QPalette cinza = edtLocal->palette();
    // The Base colour is set to the Window colour so the field looks read-only while still taking
    // focus and keys.
    cinza.setColor(QPalette::Base, cinza.color(QPalette::Window));
    edtLocal->setPalette(cinza);
    SB = new QToolButton;
    SB->setObjectName(QStringLiteral("SB"));
    SB->setText(QStringLiteral("..."));
    SB->setShortcut(QKeySequence(Qt::ALT | Qt::Key_L));
    SB->setToolTip(QString::fromUtf8("Escolher a pasta (Alt+L)"));
    connect(SB, &QToolButton::clicked, this, &TFrmGerador::sbClick);
    auto* local = new QHBoxLayout;
    local->addWidget(edtLocal, 1);
    local->addWidget(SB);
    formulario->addRow(QString::fromUtf8("Local onde o arquivo será gerado"), local);
    return escolhas;
}

QWidget* TFrmGerador::montaLegenda() {
    auto* legenda = new QWidget;
    legenda->setObjectName(QStringLiteral("legenda"));
    auto* linha = new QHBoxLayout(legenda);
    const std::pair<ImagemStatus, const char*> itens[] = {
        {ImagemStatus::Sucesso, "Arquivo Gerado com Sucesso"},
        {ImagemStatus::Erro, "Arquivo Criado com Erros"},
        {ImagemStatus::Preenchendo, "Arquivo sendo Preenchido"},
        {ImagemStatus::Vazio, "Arquivo sem Registros"},
    };
    for (const auto& [imagem, texto] : itens) {
        auto* figura = new QLabel;
        figura->setPixmap(iconeStatus(imagem).pixmap(16, 16));
        linha->addWidget(figura);
        linha->addWidget(new QLabel(QString::fromUtf8(texto)));
        linha->addSpacing(16);
    }
    linha->addStretch();
    return legenda;
}

void TFrmGerador::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // A restored or re-shown window keeps the list it was given first.
    if (mostrada_) return;
    mostrada_ = true;
    FormShow();
}

void TFrmGerador::FormShow() {
    cbent->clear();
    DatasetCliente& entidades = dm_.CdsAux;
    // The shared dataset is closed first so the new command takes effect, and closed again after
    // reading.
    entidades.Close();
    entidades.CommandText = QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA ASC");
    entidades.Params.clear();
    entidades.Open();
    // The CONSOLIDADO entry, code 0000, is listed first only when there are at least two entities.
    if (entidades.recordCount() > 1) cbent->addItem(QStringLiteral("0000 - CONSOLIDADO"));
    for (entidades.primeiro(); !entidades.eof(); entidades.proximo())
        cbent->addItem(ZeroEsquerda(entidades.texto(QStringLiteral("EMPRESA")), 4) + QStringLiteral(" - ") +
                       entidades.texto(QStringLiteral("NOME")));
    entidades.Close();
    // The first entry is selected, or nothing when the table is empty.
    cbent->setCurrentIndex(cbent->count() > 0 ? 0 : -1);
}

void TFrmGerador::sbClick() {
    // A cancelled dialog returns nothing and leaves the field as it was; a chosen folder gets a
    // trailing native separator.
    if (const auto pasta = dialogos_.escolhePasta(QString::fromUtf8("Selecione onde o Arquivo será Gerado"),
                                                  edtLocal->text()))
        edtLocal->setText(*pasta + QDir::separator());
}

void TFrmGerador::BtnConfirmaClick() {
    // A click that arrives while a run lets events through is ignored.
    if (executando_) return;
    // Para is the cancel flag read by cancelamentoPedido. The close and cancel paths set it, so it
    // is cleared before each new run.
    Para = false;
    Memoerro->clear();
    cadastrosDoAno_.clear();
    lstArqs->clear();
    linhaAtual_ = nullptr;
    // A run stopped by a pre-check leaves no bar of the run before.
    for (QProgressBar* barra : {p1, p2}) barra->setValue(0);

    ParametrosExportacao parametros;
    parametros.itemReferencia = CbMes->currentText();
    const QString entidade = cbent->currentText();
    // When the entity list is empty, entidadeInformada is false. left(4).toInt() turns "0012 - X"
    // into 12 and "0000 - CONSOLIDADO" into 0.
    parametros.entidadeInformada = !entidade.trimmed().isEmpty();
    parametros.entidade = entidade.left(4).toInt();
    parametros.pasta = edtLocal->text();
    parametros.retificadora = ckretifica->isChecked();
    parametros.declaracao = EdDeclara->text();
    parametros.design = design_;

    // A second click while the run lets messages run would start a nested
    // run on the same file and counters.
    executando_ = true;
    btnconfirma->setEnabled(false);
    // Declared before the run, so its destructor restores the idle state on every way out of this
    // method.
    AoSair repouso{[this] { voltaAoRepouso(); }};

    ExportacaoEvarda run(dm_, *this);
    run.executa(parametros);
    // The run may end up with a different folder; the field then shows the folder it used.
    if (run.parametros().pasta != parametros.pasta) edtLocal->setText(run.parametros().pasta);
}

void TFrmGerador::BtnPrechecarClick() {
    // The pre-check never sets executando_, so it has no cancel state and leaves the close button
    // as "Fecha&r".
    if (executando_) return;
    Memoerro->clear();
    cadastrosDoAno_.clear();
    lstArqs->clear();
    linhaAtual_ = nullptr;
    for (QProgressBar* barra : {p1, p2}) barra->setValue(0);
    std::vector<ProblemaPreChecagem> problemas;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The wait cursor comes back even if PreChecagensDoAno throws.
        AoSair cursor{[] { QApplication::restoreOverrideCursor(); }};
        problemas = PreChecagensDoAno(dm_);
    }
    // One memo line per problem, from the first line of the emptied memo.
    for (int linha = 0; linha < int(problemas.size()); ++linha) {
        // The key is the memo block number of the problem, which cadastroDaLinha looks up first on
        // a double click.
        if (problemas[linha].cadastro) cadastrosDoAno_.insert(linha, *problemas[linha].cadastro);
        Memoerro->appendPlainText(TextoTela(TextoProblemaPreChecagem(problemas[linha])));
    }
    Memoerro->appendPlainText(problemas.empty()
                                  ? QString::fromUtf8("Pré-checagem do ano: nenhum problema nos períodos 901, 401, 402, "
                                                      "403 e 999.")
                                  : QString::fromUtf8("Pré-checagem do ano: %1 problema(s). Clique duas vezes numa "
                                                      "linha para abrir o cadastro que a corrige.")
                                        .arg(problemas.size()));
}

// The run resets both bars once its checks have passed: from then on the
// close button cancels instead of closing.
void TFrmGerador::passaAExecutar() {
    // The override cursor is pushed only once, and cursorEspera_ records that, so
    // execucaoTerminada pops it at most once.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursorEspera_ = true;
    btnfechar->setText(Cancelar);
    btnfechar->setEnabled(true);
    // Events are processed at once so the label and the cursor change before the run does more
    // work.
    atendeEventosAgora();
}

// The closing box of the run is read with the window as it stays: the
// normal cursor and "Fecha&r".
void TFrmGerador::execucaoTerminada() {
    if (cursorEspera_) QApplication::restoreOverrideCursor();
    cursorEspera_ = false;
    btnfechar->setText(Fechar);
}

// A failed or cancelled run also gets "Fecha&r" back, so that the next
// click closes the window instead of announcing a cancel.
void TFrmGerador::voltaAoRepouso() {
    execucaoTerminada();
    btnconfirma->setEnabled(true);
    executando_ = false;
    // Queued: the window is freed from the event loop, never under the run.
    if (fechaAoTerminar_) QMetaObject::invokeMethod(this, &TFrmGerador::fecha, Qt::QueuedConnection);
}

void TFrmGerador::fecha() {
    // Inside an MDI area the frame is closed, so the subwindow goes away together with the form.
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget()))
        moldura->close();
    else
        close();
}

void TFrmGerador::cancelaEFecha() {
    // Setting Para makes the run stop at its next poll. With no run the window closes now;
    // otherwise fechaAoTerminar_ leaves the closing to voltaAoRepouso.
    Para = true;
    if (!executando_) {
        fecha();
        return;
    }
    fechaAoTerminar_ = true;
}

void TFrmGerador::BtnFecharClick() {
    // Para is set in both cases, and matters only while a run polls it.
    Para = true;
    if (btnfechar->text() != Cancelar) {
        fecha();
        return;
    }
    // The label goes back at once, so a second click during the run goes through fecha and the
    // close confirmation instead of announcing a second cancel.
    btnfechar->setText(Fechar);
    dialogos_.mensagem(
        {QString::fromUtf8("Atenção"), QString::fromUtf8("Operação Cancelada pelo Usuário!!!"), Icone::Aviso});
}

// Closing in the middle of a run would free the window under the run: the
// user is asked whether to cancel it, and the window closes once the run has
// ended through its cancel path.
void TFrmGerador::closeEvent(QCloseEvent* evento) {
    if (!executando_) {
        QWidget::closeEvent(evento);
        return;
    }
    evento->ignore();
    // A close already agreed to is waiting for the run to end, so the question is not asked again.
    if (fechaAoTerminar_) return;
    if (dialogos_.confirma(QString::fromUtf8("Atenção"),
                           QString::fromUtf8("Existe uma geração em andamento. Deseja cancelá-la?")))
        cancelaEFecha();
}

void TFrmGerador::atendeEventos() {
    // Calls less than 50 ms after the last processing return at once. The first call always
    // processes, because the timer is still invalid.
    if (ultimaAtencao_.isValid() && ultimaAtencao_.elapsed() < IntervaloAtencaoMs) return;
    atendeEventosAgora();
}

void TFrmGerador::atendeEventosAgora() {
    QCoreApplication::processEvents();
    ultimaAtencao_.restart();
}

std::optional<LigacaoCadastro> TFrmGerador::cadastroDaLinha(int linha) const {
    // Pre-check lines are found in the map; any other line is read as a message from the run.
    if (const auto achado = cadastrosDoAno_.constFind(linha); achado != cadastrosDoAno_.cend()) return *achado;
    QTextBlock bloco = Memoerro->document()->findBlockByNumber(linha);
    // An empty line, or one past the memo's end, has no register.
    if (!bloco.isValid() || bloco.text().isEmpty()) return std::nullopt;
    // A message of several lines is named by its first one.
    while (!bloco.text().startsWith(QLatin1String("Erro: I.")) && bloco.previous().isValid() &&
           !bloco.previous().text().isEmpty())
        bloco = bloco.previous();
    return CadastroDaChecagem(bloco.text());
}

void TFrmGerador::AbreCadastroDaLinha(int linha) {
    const std::optional<LigacaoCadastro> ligacao = cadastroDaLinha(linha);
    // Nothing opens during a run.
    if (!ligacao || executando_) return;
    emit cadastroPedido(*ligacao);
    btnconfirma->setFocus();
}

bool TFrmGerador::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == edtLocal && (evento->type() == QEvent::KeyPress || evento->type() == QEvent::MouseButtonDblClick)) {
        // Return, Enter, F4 or a double click open the folder dialog and are consumed. Other keys
        // reach the read-only field, so Tab and copying still work.
        const bool abre = evento->type() == QEvent::MouseButtonDblClick ||
                          QList<int>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_F4}.contains(static_cast<QKeyEvent*>(evento)->key());
        if (abre) sbClick();
        return abre;
    }
    if (objeto == Memoerro->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        const QPoint ponto = static_cast<QMouseEvent*>(evento)->position().toPoint();
        // The block under the pointer is the memo line number. The double click is always
        // consumed, so the memo does not select a word.
        AbreCadastroDaLinha(Memoerro->cursorForPosition(ponto).blockNumber());
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void TFrmGerador::menuMemo(const QPoint& posicao) {
    const int linha = Memoerro->cursorForPosition(posicao).blockNumber();
    // The menu is owned here and freed when menuMemo returns.
    std::unique_ptr<QMenu> menu(Memoerro->createStandardContextMenu(posicao));
    QAction* abre = menu->addAction(QString::fromUtf8("Abrir o cadastro para corrigir"));
    abre->setObjectName(QStringLiteral("acaoAbreCadastro"));
    // The same test as AbreCadastroDaLinha, so the item is enabled only when choosing it would
    // open something.
    abre->setEnabled(!executando_ && cadastroDaLinha(linha).has_value());
    // exec blocks until the menu closes and returns the chosen action, or null.
    if (menu->exec(Memoerro->viewport()->mapToGlobal(posicao)) == abre) AbreCadastroDaLinha(linha);
}

void TFrmGerador::linhaMemo(const QString& texto) { Memoerro->appendPlainText(TextoTela(texto)); }

void TFrmGerador::statusAberto(const QString& legenda) {
    // One row is added for each record type the run opens; linhaAtual_ keeps it for statusFechado
    // and statusFalhou.
    linhaAtual_ = new QTreeWidgetItem(lstArqs, {legenda});
    linhaAtual_->setIcon(0, iconeStatus(ImagemStatus::Preenchendo));
    // This pairs the row with a single statusFechado, which fills it and clears the flag.
    linhaAberta_ = true;
    lstArqs->scrollToItem(linhaAtual_);
    atendeEventosAgora();
    lstArqs->setFocus();
}

void TFrmGerador::statusFechado(int registros, const QString& data, ImagemStatus imagem) {
    // After a cancel request no row was opened for this record type.
    if (linhaAberta_) {
        linhaAtual_->setText(1, QString::number(registros));
        linhaAtual_->setText(2, data);
        linhaAtual_->setIcon(0, iconeStatus(imagem));
        linhaAberta_ = false;
    }
    atendeEventosAgora();
}

void TFrmGerador::statusFalhou() {
    // Marks the last opened row as failed; before any row exists there is nothing to mark.
    if (linhaAtual_) linhaAtual_->setIcon(0, iconeStatus(ImagemStatus::Erro));
}

void TFrmGerador::progressoTipos(int feitos, int total) {
    // The first report of a run, with 0 types done, switches the window to the running state.
    // cursorEspera_ keeps a later zero from switching again.
    if (feitos == 0 && executando_ && !cursorEspera_) passaAExecutar();
    // The range is at least 1, so a total of 0 gives 0 to 1 instead of 0 to 0, which QProgressBar
    // shows as busy.
    p1->setRange(0, std::max(total, 1));
    p1->setValue(feitos);
    atendeEventos();
}

void TFrmGerador::progressoLinhas(int feitas, int total) {
    p2->setRange(0, std::max(total, 1));
    p2->setValue(feitas);
    atendeEventos();
}

bool TFrmGerador::cancelamentoPedido() {
    // Events run first, so a pending click on "Cancela&r" can set Para before it is read.
    atendeEventos();
    return Para;
}

}  // namespace qarpa
