/*
 * Links a person of QARPA_CARGOS to an entity for a reporting period between two dates, stored as
 * rows of QARPA_RELCARGO. The upper list (CdsCargo) gives the person, the option group the period,
 * whose choice presets both dates from the client's year, and the entity field is checked on
 * leaving it and again on adding. Add, remove and replicate each call one TermosCargo function,
 * then commit, or roll back on Erro, and reopen the lower list (CdsGrava). termoAtual rebuilds a
 * Termo from the current row of that list, for deleting, replicating and finding a row again.
 */
#include "registers/TFrmRelaciona.h"

#include "common/Excecoes.h"
#include "data/BaseDados.h"
#include "registers/TFrmLocEmpresa.h"
#include "registers/nucleo/TermosCargo.h"
#include "ui/Componentes.h"
#include "ui/EditData.h"
#include "ui/ExecutaModal.h"
#include "ui/GradeDados.h"
#include "ui/GrupoOpcoes.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QKeySequence>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <array>

namespace qarpa {

// A period item of the window and the dates it presets.
struct PeriodoTermo {
    const char* item;
    // The period code: the option value of the group and the quadr written to the term; SqlTermos
    // turns it back into the item name.
    int quadr;
    // Day and month only; presetaDatas takes the year from the client's MEXER, so LOA gives 1
    // January to 1 January and the second item 1 May to 31 August.
    int diaInicio, mesInicio, diaFim, mesFim;
};

namespace {

// The period items in the order shown and the dates each one presets.
constexpr std::array<PeriodoTermo, 5> Periodos = {{
    {"LOA", 901, 1, 1, 1, 1},
    {"1º QUADRIMESTRE", 401, 1, 1, 30, 4},
    {"2º QUADRIMESTRE", 402, 1, 5, 31, 8},
    {"3º QUADRIMESTRE", 403, 1, 9, 31, 12},
    {"BALANÇO GERAL", 999, 1, 1, 31, 12},
}};

const QString Atencao = QString::fromUtf8("Atenção");

// A read-only list with whole-row selection, sorted by a title click; its
// last column takes the room that an enlarged window gives.
GradeDados* GradeLista(Dataset& dataset, std::vector<ColunaDados> colunas, const QString& nome,
                              QWidget* janela) {
    auto* grade = new GradeDados(dataset, std::move(colunas), janela);
    grade->setObjectName(nome);
    grade->setSelecaoLinha(true);
    grade->setOrdenaPorTitulo(true);
    grade->horizontalHeader()->setStretchLastSection(true);
    return grade;
}

}  // namespace

TFrmRelaciona::TFrmRelaciona(TDM& dm, QWidget* parent)
    : JanelaModal(QStringLiteral("Relacionamento Unid. Gestora x Ordenadores e Contadores"), parent),
      CdsCargo(QStringLiteral("CdsCargo"), dm.Conexao, dm.Transacao),
      CdsGrava(QStringLiteral("CdsGrava"), dm.Conexao, dm.Transacao),
      dm_(dm) {
    setObjectName(QStringLiteral("FrmRelaciona"));
    // Each person's CARGO reads CONTADOR when TIPO is 2 and ORDENADOR otherwise.
    CdsCargo.CommandText = SqlPessoasTermo();
    CdsGrava.CommandText = SqlTermos();
    montaTela();
}

void TFrmRelaciona::montaTela() {
    DBGrid2 = GradeLista(CdsCargo,
                         {{QStringLiteral("CODIGO"), QString::fromUtf8("Código")},
                          {QStringLiteral("NOME"), QStringLiteral("Nome"), 288},
                          {QStringLiteral("CARGO"), QStringLiteral("Cargo"), 94}},
                         QStringLiteral("DBGrid2"), this);
    corpo()->addWidget(DBGrid2, 1);

    std::vector<GrupoOpcoes::Opcao> itens;
    // Each option carries its quadr as text, which is why periodoEscolhido compares box->valor()
    // with QString::number(quadr).
    for (const PeriodoTermo& periodo : Periodos)
        itens.push_back({QString::fromUtf8(periodo.item), QString::number(periodo.quadr)});
    box = new GrupoOpcoes(QStringLiteral("Tipo de Balancete"), std::move(itens), this);
    box->setObjectName(QStringLiteral("box"));
    // Choosing an option presets both dates of that period.
    connect(box, &GrupoOpcoes::alterado, this, &TFrmRelaciona::presetaDatas);
    corpo()->addWidget(box);

    auto* campos = new QFormLayout;
    EditEmpresa = new QLineEdit(this);
    EditEmpresa->setObjectName(QStringLiteral("EditEmpresa"));
    // The filter lets leaving EditEmpresa run EditEmpresaExit.
    EditEmpresa->installEventFilter(this);
    btnlocempresa = new QToolButton(this);
    btnlocempresa->setObjectName(QStringLiteral("btnlocempresa"));
    btnlocempresa->setText(QStringLiteral("..."));
    btnlocempresa->setToolTip(QStringLiteral("Consulta tabela de Unidade Gestora"));
    connect(btnlocempresa, &QToolButton::clicked, this, &TFrmRelaciona::btnlocempresaClick);
    auto* entidade = new QHBoxLayout;
    entidade->addWidget(EditEmpresa);
    entidade->addWidget(btnlocempresa);
    entidade->addStretch();
    campos->addRow(QStringLiteral("Entidade"), entidade);
    DtIni = new EditData(this);
    DtIni->setObjectName(QStringLiteral("DtIni"));
    DtFim = new EditData(this);
    DtFim->setObjectName(QStringLiteral("DtFim"));
    auto* datas = new QHBoxLayout;
    datas->addWidget(DtIni);
    datas->addWidget(DtFim);
    RzBitBtn2 = criaBotao(QStringLiteral("RzBitBtn2"), QString());
    RzBitBtn2->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    // Icon buttons carry no mnemonic: their keys are given, and named in the tip.
    RzBitBtn2->setShortcut(QKeySequence(Qt::ALT | Qt::Key_I));
    RzBitBtn2->setToolTip(QStringLiteral("Incluir (Alt+I)"));
    RzBitBtn1 = criaBotao(QStringLiteral("RzBitBtn1"), QString());
    RzBitBtn1->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    RzBitBtn1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_E));
    RzBitBtn1->setToolTip(QStringLiteral("Excluir (Alt+E)"));
    // Any minimum width is cleared so the icon-only buttons stay narrow beside the dates.
    for (QPushButton* botao : {RzBitBtn2, RzBitBtn1}) {
        botao->setMinimumWidth(0);
        datas->addWidget(botao);
    }
    datas->addStretch();
    campos->addRow(QStringLiteral("Data Inicial / Data Final"), datas);
    corpo()->addLayout(campos);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TFrmRelaciona::RzBitBtn2Click);
    connect(RzBitBtn1, &QPushButton::clicked, this, &TFrmRelaciona::RzBitBtn1Click);

    DBGrid1 = GradeLista(CdsGrava,
                         {{QStringLiteral("NOMECARGO"), QString::fromUtf8("Responsável"), 231},
                          {QStringLiteral("CARGO"), QStringLiteral("Cargo"), 83},
                          {QStringLiteral("TIPO"), QStringLiteral("Balancete")},
                          {QStringLiteral("NOMEEMPRESA"), QStringLiteral("Unidade Gestora"), 247},
                          {QStringLiteral("DATAINICIO"), QStringLiteral("Data Inicial")},
                          {QStringLiteral("DATAFIM"), QStringLiteral("Data Final")}},
                         QStringLiteral("DBGrid1"), this);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* replicar = PopupMenu1->addAction(QStringLiteral("Replicar para Unidades da Entidade"));
    replicar->setObjectName(QStringLiteral("Replicar"));
    connect(replicar, &QAction::triggered, this, &TFrmRelaciona::ReplicarClick);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The click point is in viewport coordinates and is mapped to global ones so the menu opens
    // under the cursor.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ponto) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(ponto)); });
    corpo()->addWidget(DBGrid1, 1);
    // Wide enough for every column of the terms, both dates among them; the
    // window may be enlarged or maximised, and the lists grow with it.
    resize(1000, 620);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
}

void TFrmRelaciona::FormShow() {
    setWindowTitle(TDM::CaptionForm());
    CdsCargo.Close();
    CdsCargo.Open();
    // The person chosen with PresetaPessoa is sought after the reopen; without one the list stays
    // on the row that Open leaves current.
    if (pessoa_) CdsCargo.localiza(QStringLiteral("CODIGO"), {QString::number(*pessoa_)});
    reabreTermos();
}

void TFrmRelaciona::reabreTermos() {
    CdsGrava.Close();
    CdsGrava.Open();
}

const PeriodoTermo* TFrmRelaciona::periodoEscolhido() const {
    // A linear search of the five items; nullptr when no option is chosen or its value matches
    // none of them.
    for (const PeriodoTermo& periodo : Periodos)
        if (QString::number(periodo.quadr) == box->valor()) return &periodo;
    return nullptr;
}

void TFrmRelaciona::presetaDatas() {
    const PeriodoTermo* periodo = periodoEscolhido();
    if (!periodo) return;
    // The client dataset of the data module is opened here if closed; a MEXER that is not a number
    // gives year 0, which Qt has no date for, so both dates would be invalid.
    if (!dm_.CdsCliente.ativo()) dm_.CdsCliente.Open();
    const int ano = dm_.CdsCliente.texto(QStringLiteral("MEXER")).trimmed().toInt();
    DtIni->setData(QDate(ano, periodo->mesInicio, periodo->diaInicio));
    DtFim->setData(QDate(ano, periodo->mesFim, periodo->diaFim));
}

void TFrmRelaciona::EscolhePeriodo(const QString& quadr) { box->setValor(quadr); }

void TFrmRelaciona::PresetaEntidade(int empresa) { EditEmpresa->setText(QString::number(empresa)); }

bool TFrmRelaciona::eventFilter(QObject* objeto, QEvent* evento) {
    // Only EditEmpresa's focus loss is acted on, and every event is still passed on to
    // JanelaModal.
    if (objeto == EditEmpresa && evento->type() == QEvent::FocusOut) EditEmpresaExit();
    return JanelaModal::eventFilter(objeto, evento);
}

void TFrmRelaciona::EditEmpresaExit() {
    // A blank field or an entity found in the register ends here; text that is not a whole number
    // counts as not registered.
    if (EditEmpresa->text().trimmed().isEmpty() || EntidadeCadastrada(dm_, EditEmpresa->text())) return;
    dm_.dialogos().mensagem({Atencao, QStringLiteral("Entidade não Cadastrada!"), Icone::Aviso});
    btnlocempresaClick();
}

void TFrmRelaciona::btnlocempresaClick() {
    TFrmLocEmpresa lookup(dm_, this);
    // The lookup is reloaded sorted by EMPRESA; a cancelled lookup leaves the field as it was.
    lookup.CdsLocEmpresa.Close();
    lookup.CdsLocEmpresa.CommandText = QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA");
    lookup.CdsLocEmpresa.Open();
    if (ExecutaModal(lookup) == QDialog::Accepted)
        EditEmpresa->setText(lookup.CdsLocEmpresa.texto(QStringLiteral("EMPRESA")));
    if (EditEmpresa->isEnabled()) EditEmpresa->setFocus();
}

Termo TFrmRelaciona::termoAtual() const {
    const auto data = [this](const char* campo) {
        // The stored date is read as text and its first ten characters parsed as dd/MM/yyyy; text
        // in another form gives an invalid QDate.
        return QDate::fromString(CdsGrava.texto(QString::fromLatin1(campo)).left(10), QStringLiteral("dd/MM/yyyy"));
    };
    return Termo{CdsGrava.texto(QStringLiteral("CODIGO")).toInt(), CdsGrava.texto(QStringLiteral("QUADR")).toInt(),
                 CdsGrava.texto(QStringLiteral("EMPRESA")).toInt(), data("DATAINICIO"), data("DATAFIM")};
}

// Checks run in a fixed order and the first failure returns with its message and, where one is
// given, focus on the field at fault: persons exist, period, entity filled and registered, start
// date filled and valid, end date filled and valid, and start not after end.
void TFrmRelaciona::RzBitBtn2Click() {
    Dialogos& dialogos = dm_.dialogos();
    const auto recusa = [&](const char* texto, Icone icone, QWidget* foco) {
        dialogos.mensagem({Atencao, QString::fromUtf8(texto), icone});
        if (foco) foco->setFocus();
    };
    if (CdsCargo.vazio())
        return recusa("Não existe cargos cadastrados para efetuar a Inclusão!", Icone::Informacao, nullptr);
    const PeriodoTermo* periodo = periodoEscolhido();
    if (!periodo) return recusa("Selecione o Tipo de Balancete!", Icone::Aviso, nullptr);
    if (EditEmpresa->text().trimmed().isEmpty()) return recusa("Selecione a Entidade!", Icone::Aviso, EditEmpresa);
    // Checked here as well: a cancelled lookup gets around the check on leaving the field.
    if (!EntidadeCadastrada(dm_, EditEmpresa->text()))
        return recusa("Entidade não Cadastrada!", Icone::Aviso, EditEmpresa);
    // A date typed but not on the calendar (31/02) is named as such, not as missing.
    const auto invalida = [&](const char* nome, EditData* data) {
        dialogos.mensagem({Atencao, QString::fromUtf8("A %1 \"%2\" não é uma data válida!").arg(QLatin1String(nome), data->texto()),
                           Icone::Aviso});
        data->setFocus();
    };
    if (DtIni->vazia()) return recusa("Selecione a Data Inicial!", Icone::Aviso, DtIni);
    if (!DtIni->data().isValid()) return invalida("Data Inicial", DtIni);
    if (DtFim->vazia()) return recusa("Selecione a Data Final!", Icone::Aviso, DtFim);
    if (!DtFim->data().isValid()) return invalida("Data Final", DtFim);
    // Equal dates pass: only a start later than the end is refused.
    if (DtIni->data() > DtFim->data())
        return recusa("A Data Final não pode ser menor que a Data Inicial!", Icone::Aviso, DtFim);

    // The person is the current row of the upper list.
    const Termo termo{CdsCargo.texto(QStringLiteral("CODIGO")).toInt(), periodo->quadr,
                      EditEmpresa->text().trimmed().toInt(), DtIni->data(), DtFim->data()};
    // IncluiTermo starts the transaction itself; it is committed here, and rolled back only for
    // Erro, which other exception types pass through.
    try {
        IncluiTermo(dm_, termo);
        dm_.ConfirmaTransacao();
    } catch (const Erro&) {
        dm_.DesfazTransacao();
        dialogos.mensagem({QStringLiteral("Erro"), QStringLiteral("Erro ao Gravar os Dados!"), Icone::Erro});
        return;
    }
    // The list is reopened before the search, so the new row is among its rows.
    reabreTermos();
    selecionaTermo(termo);
}

// The term just added becomes the current row of the list, which scrolls to it.
void TFrmRelaciona::selecionaTermo(const Termo& termo) {
    // Each row is turned into a Termo and compared in full; the loop stops on the first equal row,
    // which stays current.
    for (CdsGrava.primeiro(); !CdsGrava.eof(); CdsGrava.proximo())
        if (termoAtual() == termo) return;
    // Not found: the first row becomes current.
    CdsGrava.primeiro();
}

void TFrmRelaciona::RzBitBtn1Click() {
    if (CdsGrava.vazio()) {
        dm_.dialogos().mensagem({Atencao, QStringLiteral("Não existem registros para Excluir!"), Icone::Informacao});
        return;
    }
    try {
        // The delete matches all five fields of the current row, so any other row equal to it goes
        // too; the list is reopened only after a commit.
        ExcluiTermo(dm_, termoAtual());
        dm_.ConfirmaTransacao();
        reabreTermos();
    } catch (const Erro&) {
        dm_.DesfazTransacao();
        dm_.dialogos().mensagem({QStringLiteral("Erro"), QStringLiteral("Erro ao Excluir o Registro!"), Icone::Erro});
    }
}

void TFrmRelaciona::ReplicarClick() {
    // An empty list is ignored without a message.
    if (CdsGrava.vazio()) return;
    if (!dm_.dialogos().confirma(Atencao, QString::fromUtf8("Deseja copiar este relacionamento para as demais "
                                                            "Unidades da Entidade?")))
        return;
    // ReplicaTermo returns the rows inserted: zero when every other entity already has the term.
    int incluidos = 0;
    try {
        incluidos = ReplicaTermo(dm_, termoAtual());
        dm_.ConfirmaTransacao();
    } catch (const Erro&) {
        dm_.DesfazTransacao();
        dm_.dialogos().mensagem({QStringLiteral("Erro"), QStringLiteral("Erro ao Gravar os Dados!"), Icone::Erro});
        return;
    }
    reabreTermos();
    dm_.dialogos().mensagem({QString::fromUtf8("Informação"),
                             QString::fromUtf8("Relacionamento copiado para %1 Unidade(s).").arg(incluidos),
                             Icone::Informacao});
}

TFrmRelaciona::~TFrmRelaciona() {
    // Runs while CdsCargo and CdsGrava still exist, since members are destroyed only after the
    // destructor body.
    DesmontaAntesDosDados(*this);
}

}  // namespace qarpa
