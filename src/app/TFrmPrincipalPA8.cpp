/*
 * Builds the module's main frame (banner, grouped side menu, MDI area and status bar) and drives
 * the module's life around it. Nothing reads the database until the first showEvent runs
 * IniciaModulo (connect, check the script number, import the standard histories) and fills the
 * status bar; once pronto_ is set, each window activation refills it. Register buttons run their
 * windows modally, while generator and annexes windows come from factories set afterwards and open
 * as maximised MDI children. closeEvent empties the MDI area, waits for children still running,
 * and only then ends the program through acoes_.
 */
#include "app/TFrmPrincipalPA8.h"

#include "app/ImportaHistorico.h"
#include "registers/TFrmCadLic.h"
#include "registers/TFrmCargos.h"
#include "registers/TFrmReceitaFundeb.h"
#include "registers/TFrmRelaciona.h"
#include "registers/TFrmEntidade.h"
#include "registers/TFrmMunic.h"
#include "ui/AparenciaAplicacao.h"
#include "ui/ExecutaModal.h"
#include "ui/TfrmAguardeVista.h"
#include "ui/ajuda/JanelaGuia.h"
#include "ui/ajuda/SecoesGuia.h"

#include "common/Excecoes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarpa {

namespace {

// Lowest NROSCRIPT in the versao table the module accepts; IniciaModulo ends the program below it,
// so 3653 stops and 3654 runs.
constexpr int ScriptMinimo = 3654;
const QString Tahoma = QStringLiteral("Tahoma");

// Empty when the program file does not exist; otherwise the fixed module text, the file's
// last-modified time as dd/MM/yyyy hh:mm:ss and TDM::VersaoExe().
QString Caption(const QString& arquivoPrograma) {
    const QFileInfo programa(arquivoPrograma);
    if (!programa.exists()) return {};
    return QString::fromUtf8("MORV 8.0 - MÓDULO QAR/PA - Atualizado dia ") +
           programa.lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QString::fromUtf8(" - Versão: ") +
           TDM::VersaoExe();
}

}  // namespace

// Only builds widgets; the connection, script check and status bar wait for the first showEvent.
TFrmPrincipalPA8::TFrmPrincipalPA8(TDM& dm, Dialogos& dialogos, AcoesAplicacao& acoes,
                                   const QString& arquivoPrograma, QWidget* parent)
    : QMainWindow(parent), dm_(dm), dialogos_(dialogos), acoes_(acoes), tratador_(dialogos, acoes) {
    setObjectName(QStringLiteral("FrmPrincipalPA8"));
    setFont(QFont(Tahoma, 8));
    resize(1237, 703);
    setWindowTitle(Caption(arquivoPrograma));

    auto* centro = new QWidget(this);
    auto* coluna = new QVBoxLayout(centro);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(montaBanner());
    auto* linha = new QHBoxLayout;
    linha->setSpacing(0);
    linha->addWidget(montaMenu());
    areaMdi_ = new QMdiArea(centro);
    areaMdi_->setObjectName(QStringLiteral("areaMdi"));
    // Stretch 1 gives the MDI area all the width the fixed 154 px menu leaves; the row takes all
    // the height under the 84 px banner.
    linha->addWidget(areaMdi_, 1);
    coluna->addLayout(linha, 1);
    setCentralWidget(centro);
    montaBarraStatus();
}

QWidget* TFrmPrincipalPA8::montaBanner() {
    auto* banner = new QWidget(this);
    banner->setObjectName(QStringLiteral("PnlBanner"));
    banner->setFixedHeight(84);
    banner->setAutoFillBackground(true);
    // Tied to the banner's object name so only the banner paints the gradient, not each child; the
    // QLabel rule turns the title white.
    banner->setStyleSheet(QStringLiteral("#PnlBanner { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                         "stop:0 #1f3b5c, stop:1 #4f7fae); } QLabel { color: white; }"));
    auto* titulo = new QLabel(QStringLiteral("QAR/PA - eVarda"), banner);
    titulo->setFont(QFont(Tahoma, 18, QFont::Bold));
    auto* fechar = new QToolButton(banner);
    fechar->setObjectName(QStringLiteral("SpeedButton1"));
    fechar->setText(QStringLiteral("X"));
    fechar->setToolTip(QStringLiteral("Fechar"));
    fechar->setFixedSize(40, 40);
    // X closes the active child first and only asks to quit when none is visible (see
    // SpeedButton1Click).
    connect(fechar, &QToolButton::clicked, this, &TFrmPrincipalPA8::SpeedButton1Click);
    // The guide's table of contents; F1 opens it at the section of the window in use.
    auto* ajuda = new QToolButton(banner);
    ajuda->setObjectName(QStringLiteral("btnAjuda"));
    ajuda->setText(QStringLiteral("Ajuda"));
    ajuda->setToolTip(QString::fromUtf8("Guia do usuário (F1)"));
    ajuda->setFixedHeight(40);
    connect(ajuda, &QToolButton::clicked, this, [this] { AbreGuia(this, SumarioGuia()); });
    auto* layout = new QHBoxLayout(banner);
    layout->setContentsMargins(16, 0, 12, 0);
    layout->addWidget(titulo);
    layout->addStretch(1);
    layout->addWidget(ajuda);
    layout->addWidget(fechar);
    return banner;
}

// Expects the group's layout to be a QVBoxLayout ending in a stretch, as novoGrupo builds it.
QToolButton* TFrmPrincipalPA8::botaoMenu(QWidget* grupo, const QString& nome, const QString& caption) {
    auto* botao = new QToolButton(grupo);
    botao->setObjectName(nome);
    botao->setText(caption);
    botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
    botao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    botao->setMinimumHeight(28);
    // A click gives the focus as well, so that it is back on the button,
    // and shown, when the window it opened closes.
    botao->setFocusPolicy(Qt::StrongFocus);
    // Above the stretch that closes the group.
    auto* layout = static_cast<QVBoxLayout*>(grupo->layout());
    // Inserting at count-1 keeps call order: with only the stretch, count is 1 and the first
    // button goes to 0; the second then goes to 1, below it.
    layout->insertWidget(layout->count() - 1, botao);
    return botao;
}

QWidget* TFrmPrincipalPA8::montaMenu() {
    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("PnlMenu"));
    painel->setFixedWidth(154);
    auto* coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    auto* barra = new QToolBox(painel);
    barra->setObjectName(QStringLiteral("RzGroupBar1"));
    // Every page starts with nothing but a stretch, the layout botaoMenu inserts above.
    auto novoGrupo = [barra](const QString& nome, const QString& caption) {
        auto* grupo = new QWidget(barra);
        grupo->setObjectName(nome);
        auto* layout = new QVBoxLayout(grupo);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->addStretch(1);
        barra->addItem(grupo, caption);
        return grupo;
    };

    QWidget* evarda = novoGrupo(QStringLiteral("GrupoEvarda"), QStringLiteral("eVarda"));
    QToolButton* gerar = botaoMenu(evarda, QStringLiteral("btngerar"), QStringLiteral("Gerador TXT"));
    // Disabled until defineFabricaGerador supplies a factory; btngerarClick also returns on an
    // empty one.
    gerar->setEnabled(false);
    connect(gerar, &QToolButton::clicked, this, &TFrmPrincipalPA8::btngerarClick);

    QWidget* parametros = novoGrupo(QStringLiteral("GrupoParametros"), QString::fromUtf8("Parâmetros"));
    connect(botaoMenu(parametros, QStringLiteral("btnmun"), QString::fromUtf8("Cód.Municipio")), &QToolButton::clicked,
            this, &TFrmPrincipalPA8::btnmunClick);
    connect(botaoMenu(parametros, QStringLiteral("btnentidade"), QStringLiteral("Entidades")), &QToolButton::clicked,
            this, &TFrmPrincipalPA8::btnentidadeClick);
    connect(botaoMenu(parametros, QStringLiteral("btncargo"), QStringLiteral("Cargos")), &QToolButton::clicked, this,
            &TFrmPrincipalPA8::btncargoClick);
    connect(botaoMenu(parametros, QStringLiteral("btnreceita"), QStringLiteral("Receitas")), &QToolButton::clicked,
            this, &TFrmPrincipalPA8::btnreceitaClick);
    connect(botaoMenu(parametros, QStringLiteral("BtnLicit"), QString::fromUtf8("Licitações")), &QToolButton::clicked,
            this, &TFrmPrincipalPA8::BtnLicitClick);
    QWidget* relatorios = novoGrupo(QStringLiteral("GrupoRelatorios"), QString::fromUtf8("Relatórios"));
    QToolButton* anexos = botaoMenu(relatorios, QStringLiteral("btnAnexos"), QStringLiteral("   Anexos"));
    // Likewise disabled until defineFabricaAnexos.
    anexos->setEnabled(false);
    connect(anexos, &QToolButton::clicked, this, &TFrmPrincipalPA8::btnAnexosClick);

    // The group titles take the focus from Tab (Space or Enter opens the
    // group); they and the buttons show it however they got it. The pages'
    // scroll areas take none: a stop there would show nothing.
    for (QAbstractButton* titulo : barra->findChildren<QAbstractButton*>(QStringLiteral("qt_toolbox_toolboxbutton")))
        titulo->setFocusPolicy(Qt::TabFocus);
    for (QScrollArea* pagina : barra->findChildren<QScrollArea*>()) pagina->setFocusPolicy(Qt::NoFocus);
    barra->setStyleSheet(QStringLiteral("QToolBox::tab:focus { border: 1px dotted #1f3b5c; } "
                                        "QToolButton:focus { background: #fff6c8; border: 1px solid #4f7fae; "
                                        "border-radius: 3px; }"));

    // The logo under the menu: the program's icon on the banner's colours.
    auto* logo = new QLabel(painel);
    logo->setObjectName(QStringLiteral("PnlLogo"));
    logo->setFixedHeight(120);
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(IconeAplicacao().pixmap(72, 72));
    logo->setStyleSheet(QStringLiteral("#PnlLogo { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                       "stop:0 #4f7fae, stop:1 #1f3b5c); }"));
    coluna->addWidget(barra, 1);
    coluna->addWidget(logo);
    return painel;
}

// Panels line up left to right in call order. A positive width fixes the panel with no stretch;
// width 0 gives stretch 1, so RzCliente takes what the others leave.
QLabel* TFrmPrincipalPA8::painelStatus(const QString& nome, int largura) {
    auto* painel = new QLabel(statusBar());
    painel->setObjectName(nome);
    painel->setAlignment(Qt::AlignCenter);
    painel->setFont(QFont(Tahoma, 8));
    painel->setStyleSheet(QStringLiteral("color: black;"));
    if (largura > 0) painel->setFixedWidth(largura);
    statusBar()->addWidget(painel, largura > 0 ? 0 : 1);
    return painel;
}

void TFrmPrincipalPA8::montaBarraStatus() {
    statusBar()->setObjectName(QStringLiteral("RzStatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    painelStatus(QStringLiteral("RzExerc"), 154);
    painelStatus(QStringLiteral("RzVersao"), 112);
    painelStatus(QStringLiteral("RzScript"), 96);
    painelStatus(QStringLiteral("rzpcasp"), 145)->setVisible(false);
    painelStatus(QStringLiteral("rzVrsLayout"), 171);
    painelStatus(QStringLiteral("RzFixo"), 136)->setText(QStringLiteral("eVarda - PCASP"));
    painelStatus(QStringLiteral("RzCliente"), 0);
}

// An empty function disables the button again; findChild expects btngerar, made by montaMenu in
// the constructor.
void TFrmPrincipalPA8::defineFabricaGerador(FabricaJanela fabrica) {
    fabricaGerador_ = std::move(fabrica);
    findChild<QToolButton*>(QStringLiteral("btngerar"))->setEnabled(static_cast<bool>(fabricaGerador_));
}

void TFrmPrincipalPA8::defineFabricaAnexos(FabricaJanela fabrica) {
    fabricaAnexos_ = std::move(fabrica);
    findChild<QToolButton*>(QStringLiteral("btnAnexos"))->setEnabled(static_cast<bool>(fabricaAnexos_));
}

// The subwindow owns the window; WA_DeleteOnClose makes a close destroy both, which closeEvent
// waits for.
void TFrmPrincipalPA8::AbreFilho(QWidget* janela) {
    QMdiSubWindow* filho = areaMdi_->addSubWindow(janela);
    filho->setAttribute(Qt::WA_DeleteOnClose);
    filho->showMaximized();
}

// Runs once, from the first showEvent. Each failure queues the quit and returns false, so the
// status bar is not read.
bool TFrmPrincipalPA8::IniciaModulo() {
    try {
        dm_.Conexao.Open();
    } catch (const std::exception& erro) {
        // A configuration fault is the user's to mend: the box names it.
        const auto* configuracao = dynamic_cast<const ErroConfiguracao*>(&erro);
        // Errors of any other type show only the fixed text.
        dialogos_.mensagem({QStringLiteral("Erro"),
                            QString::fromUtf8("Erro ao Conectar com a Base de Dados!\rO Módulo será Finalizado!!") +
                                (configuracao ? QStringLiteral("\r\r") + configuracao->mensagem() : QString()),
                            Icone::Erro, Dono::Aplicacao});
        // Queued quit: returning false lets showEvent finish before the loop ends.
        acoes_.FinalizaAplicacao();
        return false;
    }
    // Emitted only after a successful Open and before the first query.
    emit moduloConectado();

    dm_.CdsAux.Close();
    dm_.CdsAux.CommandText = QStringLiteral("select nroscript from versao");
    dm_.CdsAux.Params.clear();
    dm_.CdsAux.Open();
    // A non-numeric text becomes 0 and so falls below ScriptMinimo; " 3654 " trims to 3654 and
    // passes.
    const int script = dm_.CdsAux.texto(QStringLiteral("NROSCRIPT")).trimmed().toInt();
    dm_.CdsAux.Close();
    if (script < ScriptMinimo) {
        dialogos_.mensagem({QString::fromUtf8("ATENÇÃO"),
                            QString::fromUtf8("Script desatualizado!!!\rEntre no Módulo Principal > Menu Atualização > "
                                              "Atualizar e efetue o download da Tabela de Definições (TABDEF)!!!\r\rO "
                                              "sistema será finalizado..."),
                            Icone::Aviso, Dono::Aplicacao});
        // Closed here, before the queued quit, since the module goes no further.
        dm_.Conexao.Close();
        acoes_.FinalizaAplicacao();
        return false;
    }
    // Set before the import, so any WindowActivate from here on refreshes the status bar, one
    // during the import included.
    pronto_ = true;
    ImportaHistorico(dm_, dialogos_);
    return true;
}

// Reads the client row, versao and the plano database's version into the panels, then closes all
// it opened. Each dataset is closed before it is opened, so a call after one that threw starts
// afresh.
void TFrmPrincipalPA8::AtualizaBarraStatus() {
    auto painel = [this](const char* nome) { return findChild<QLabel*>(QString::fromLatin1(nome)); };

    dm_.QrCliente.Close();
    dm_.QrCliente.Open();
    dm_.CdsAux.Close();
    dm_.CdsAux.CommandText = QStringLiteral("select * from versao");
    dm_.CdsAux.Params.clear();
    dm_.CdsAux.Open();

    // Kept as text for the ANO label; the layout choice below reads it as a number.
    const QString exercicio = dm_.QrCliente.texto(QStringLiteral("MEXER"));
    painel("RzExerc")->setText(QStringLiteral("ANO:") + exercicio);
    painel("RzCliente")->setText(dm_.QrCliente.texto(QStringLiteral("CLNT1")));
    painel("RzVersao")->setText(QString::fromUtf8("Versão : ") + TDM::VersaoExe());
    painel("RzScript")->setText(QStringLiteral("Script: ") + dm_.CdsAux.texto(QStringLiteral("NROSCRIPT")));

    {
        // The chart database is attached only while it is read.
        struct Desliga {
            TDM& dm;
            ~Desliga() {
                dm.CdsPCasp.Close();
                dm.plano.Close();
            }
        };
        dm_.plano.Open();
        Desliga desliga{dm_};
        dm_.CdsPCasp.Close();
        dm_.CdsPCasp.CommandText = QStringLiteral("SELECT NROVERSAO FROM VERSAO ");
        dm_.CdsPCasp.Params.clear();
        dm_.CdsPCasp.Open();
        // The fixed prefix is followed by NROVERSAO as read; the panel shows only once this read
        // succeeded.
        painel("rzpcasp")->setText(QString::fromUtf8("Versão Eventos: 8.21.0.") +
                                   dm_.CdsPCasp.texto(QStringLiteral("NROVERSAO")));
        painel("rzpcasp")->setVisible(true);
    }

    // Year 2016 or later gets 2016.00, anything else 2015.00: "2015" gives 2015.00, "2017" gives
    // 2016.00, a non-numeric year reads as 0 and gives 2015.00.
    painel("rzVrsLayout")
        ->setText(exercicio.trimmed().toInt() >= 2016 ? QString::fromUtf8("Versão Layout: 2016.00")
                                                      : QString::fromUtf8("Versão Layout: 2015.00"));
    dm_.QrCliente.Close();
    dm_.CdsAux.Close();
}

namespace {

// The active child as the frame sees it: the current subwindow, or the most
// recently active visible one when the frame itself is not active.
QMdiSubWindow* FilhoAtivo(QMdiArea* area) {
    if (QMdiSubWindow* atual = area->currentSubWindow(); atual && atual->isVisible()) return atual;
    // The activation-history list ends with the most recently activated window, so it is walked
    // from the back.
    const QList<QMdiSubWindow*> filhos = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto filho = filhos.crbegin(); filho != filhos.crend(); ++filho)
        if ((*filho)->isVisible()) return *filho;
    return nullptr;
}

// Shared by the X button and the user's own close, so both ask the same question.
bool ConfirmaFinalizacao(Dialogos& dialogos) {
    return dialogos.confirma(QString::fromUtf8("Atenção"), QString::fromUtf8("Deseja Finalizar o Módulo QAR/PA?"));
}

// Children that run long work say so through these properties (the
// generator window); any other child is idle.
bool EmExecucao(const QMdiSubWindow* filho) {
    // A widget without the property gives an invalid QVariant, which toBool reads as false.
    return filho->widget() && filho->widget()->property("emExecucao").toBool();
}
bool FechamentoPendente(const QMdiSubWindow* filho) {
    return filho->widget() && filho->widget()->property("fechamentoPendente").toBool();
}

}  // namespace

// Closes the active child, which may refuse; only with no visible child does it offer to quit.
void TFrmPrincipalPA8::SpeedButton1Click() {
    if (QMdiSubWindow* filho = FilhoAtivo(areaMdi_)) {
        filho->close();
        return;
    }
    if (ConfirmaFinalizacao(dialogos_)) acoes_.FinalizaAplicacao();
}

// The active child, of whatever kind, is closed before a new generator opens; nothing opens while
// it stays.
void TFrmPrincipalPA8::btngerarClick() {
    if (!fabricaGerador_) return;
    if (QMdiSubWindow* filho = FilhoAtivo(areaMdi_)) {
        // A window under its own run is never destroyed: it comes to the front.
        if (EmExecucao(filho) || !filho->close()) {
            areaMdi_->setActiveSubWindow(filho);
            return;
        }
    }
    // Repaints are held during the swap; Retoma turns them back on also when the factory or
    // AbreFilho throws.
    setUpdatesEnabled(false);
    struct Retoma {
        QWidget* janela;
        ~Retoma() { janela->setUpdatesEnabled(true); }
    } retoma{this};
    AbreFilho(fabricaGerador_());
}

void TFrmPrincipalPA8::btnAnexosClick() {
    if (fabricaAnexos_) AbreFilho(fabricaAnexos_());
}

void TFrmPrincipalPA8::btnmunClick() {
    // Each register window lives on the stack for its modal run and is destroyed on return.
    TFrmMunic janela(dm_, dialogos_, this);
    ExecutaModal(janela);
}

void TFrmPrincipalPA8::btnentidadeClick() { abreEntidades(std::nullopt); }

// With COD_MUNIC empty the user is told and the municipality window opens instead; the entities do
// not open after it.
void TFrmPrincipalPA8::abreEntidades(std::optional<int> entidade) {
    dm_.CdsCliente.Close();
    dm_.CdsCliente.Open();
    if (dm_.CdsCliente.texto(QStringLiteral("COD_MUNIC")).isEmpty()) {
        dialogos_.mensagem({QApplication::applicationDisplayName(),
                            QString::fromUtf8("Informe Primeiro o Código do Municipio!!!"), Icone::Nenhum,
                            Dono::Aplicacao});
        btnmunClick();
        return;
    }
    dm_.CdsCliente.Close();
    TFrmEntidade janela(dm_, dialogos_, this);
    if (entidade) janela.posicionaEntidade(*entidade);
    ExecutaModal(janela);
}

// Winds the module down without asking: cancels the start-up import's wait window, asks each
// running child to cancel and close, then closes the frame; that close is not spontaneous, so
// closeEvent skips the confirmation.
void TFrmPrincipalPA8::Encerra() {
    if (frmAguardeVista) frmAguardeVista->cancela();  // the history import at start
    for (QMdiSubWindow* filho : areaMdi_->subWindowList())
        if (EmExecucao(filho)) QMetaObject::invokeMethod(filho->widget(), "cancelaEFecha");
    close();
}

// The user's close of the frame (Alt+F4, the title bar: a close from the
// window manager) asks what the close button asks before it quits; the
// program's own closes (a termination signal, a gate) do not. Closing the
// frame closes its children first. A child under a run asks whether to
// cancel it; once it agreed, the frame closes when it is gone.
void TFrmPrincipalPA8::closeEvent(QCloseEvent* evento) {
    // spontaneous() is true only for closes coming from the window system, not for close() called
    // in code.
    if (evento->spontaneous() && !ConfirmaFinalizacao(dialogos_)) {
        evento->ignore();
        return;
    }
    // Children may refuse. Closed ones wait for deferred deletion hidden, hence the visibility
    // test below.
    areaMdi_->closeAllSubWindows();
    bool restam = false;
    for (QMdiSubWindow* filho : areaMdi_->subWindowList()) {
        if (!filho->isVisible()) continue;
        restam = true;
        // A child that agreed to cancel closes later; its destruction retries this close, queued
        // so it runs once the child is gone, unique so repeated attempts add no second connection.
        // The retry is not spontaneous and asks nothing.
        if (FechamentoPendente(filho))
            connect(filho, &QObject::destroyed, this, &QWidget::close,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }
    // Any child left visible keeps the frame open; the event is refused.
    if (restam) {
        evento->ignore();
        return;
    }
    QMainWindow::closeEvent(evento);
    // Queued, so it also ends a program whose frame closed while starting
    // (a signal during the start-up), before its event loop ran.
    acoes_.FinalizaAplicacao();
}

void TFrmPrincipalPA8::btncargoClick() {
    TFrmCargos janela(dm_, this);
    ExecutaModal(janela);
}

void TFrmPrincipalPA8::btnreceitaClick() {
    TFrmReceitaFundeb janela(dm_, this);
    ExecutaModal(janela);
}

void TFrmPrincipalPA8::BtnLicitClick() {
    TFrmCadLic janela(dm_, tratador_, this);
    ExecutaModal(janela);
}

// Opens the register a generator check asks for; the municipality goes through its button's click,
// which runs btnmunClick through its connection.
void TFrmPrincipalPA8::AbreCadastro(const LigacaoCadastro& ligacao) {
    switch (ligacao.cadastro) {
    case TipoCadastro::Municipio:
        findChild<QToolButton*>(QStringLiteral("btnmun"))->click();
        break;
    case TipoCadastro::Entidades:
        abreEntidades(ligacao.entidade);
        break;
    case TipoCadastro::Receitas:
        btnreceitaClick();
        break;
    case TipoCadastro::Cargos: {
        // The persons come first; their terms window opens preset on the
        // entity and period of the check.
        TFrmCargos janela(dm_, this);
        // The callback copies ligacao, so it stays valid however long TFrmCargos keeps it.
        janela.preparaRelaciona = [ligacao](TFrmRelaciona& relaciona) {
            if (ligacao.entidade) relaciona.PresetaEntidade(*ligacao.entidade);
            relaciona.EscolhePeriodo(ligacao.referencia);
        };
        ExecutaModal(janela);
        break;
    }
    }
}

// iniciado_ limits start-up to the first show; later shows skip it. The status bar is filled only
// when IniciaModulo returned true.
void TFrmPrincipalPA8::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    if (iniciado_) return;
    iniciado_ = true;
    // The frame is the active window once started; without a window manager
    // no activation may follow, so the status bar is read here as well.
    if (IniciaModulo()) AtualizaBarraStatus();
}

bool TFrmPrincipalPA8::event(QEvent* evento) {
    // Before pronto_ the connection may be closed or the script too old, so activations read
    // nothing; afterwards each activation reruns the status bar's queries.
    if (evento->type() == QEvent::WindowActivate && pronto_) AtualizaBarraStatus();
    return QMainWindow::event(evento);
}

}  // namespace qarpa
