#include "registers/TFrmCargos.h"

#include "common/Cpf.h"
#include "data/BaseDados.h"
#include "data/dataset/modelo/ModeloDataset.h"
#include "registers/GradeCadastro.h"
#include "registers/TFrmRelaciona.h"
#include "ui/EditData.h"
#include "ui/ExecutaModal.h"
#include "ui/FiltroDigitos.h"
#include "ui/Componentes.h"

#include <QButtonGroup>
#include <QDataWidgetMapper>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qarpa {
namespace {

// The bound edits in the order of the form: field, label, object name and
// length (0: the date edit).
struct Campo {
    const char* campo;
    const char* rotulo;
    const char* nome;
    int tamanho;
};
constexpr Campo Campos[] = {
    {"CPF", "CPF", "EdtCPF", 11},
    {"NOME", "Nome", "EdtNome", 50},
    {"CARGO", "Cargo", "EdtCargo", 30},
    {"IDENTIDADE", "Identidade", "EdtIdentidade", 20},
    {"ORGAOEMISSOR", "Org.Emissor", "EdtOrgaoEmissor", 20},
    {"DATAEMISSAO", "Data Emissão", "EdtDataEmissao", 0},
    {"ENDERECO", "Endereço", "EdtEndereco", 50},
    {"BAIRRO", "Bairro", "EdtBairro", 20},
    {"CIDADE", "Cidade", "EdtCidade", 20},
    {"UF", "UF", "EdtUF", 2},
    {"FONERESIDENCIAL", "Telef. Resid.", "EdtFoneResidencial", 10},
    {"FONECOMERCIAL", "Telef. Comercial", "EdtFoneComercial", 10},
    {"CELULAR", "Celular", "EdtCelular", 10},
    {"EMAIL", "Email", "EdtEmail", 100},
    {"CEP", "Cep", "EdtCep", 8},
};

}  // namespace

TFrmCargos::TFrmCargos(TDM& dm, QWidget* parent)
    : QDialog(parent), CdsCargos(QStringLiteral("CdsCargos"), dm.Conexao, dm.Transacao), dm_(dm) {
    setObjectName(QStringLiteral("FrmCargos"));
    CdsCargos.CommandText = QStringLiteral("SELECT * FROM QARPA_CARGOS ORDER BY CODIGO");
    CdsCargos.TabelaAtualizacao = QStringLiteral("QARPA_CARGOS");
    montaTela();
}

QLineEdit* TFrmCargos::edit(const QString& nome, int tamanho) {
    auto* edit = new QLineEdit;
    edit->setObjectName(nome);
    edit->setMaxLength(tamanho);
    return edit;
}

QWidget* TFrmCargos::montaEdits() {
    auto* painel = new QWidget;
    auto* formulario = new QFormLayout(painel);
    std::vector<ColunaGrade> colunas;
    for (const Campo& campo : Campos) colunas.push_back({campo.campo, campo.rotulo, true});
    modeloCampos_ = new ModeloDataset(CdsCargos, colunas, this);
    ligacoes_ = new QDataWidgetMapper(this);
    ligacoes_->setModel(modeloCampos_);
    // Shows the current person; confirming writes the edits to the row.
    ligacoes_->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);

    rb = new QGroupBox(QString::fromUtf8("Tipo Função"));
    rb->setObjectName(QStringLiteral("rb"));
    auto* itens = new QHBoxLayout(rb);
    tipos_ = new QButtonGroup(this);
    for (const auto& [texto, valor] : {std::pair{"Ordenador", 1}, std::pair{"Contador", 2}}) {
        auto* item = new QRadioButton(QString::fromLatin1(texto));
        itens->addWidget(item);
        tipos_->addButton(item, valor);
    }
    formulario->addRow(rb);

    for (size_t i = 0; i < std::size(Campos); ++i) {
        const QString nome = QString::fromLatin1(Campos[i].nome);
        QWidget* campo = nullptr;
        if (Campos[i].tamanho == 0) {
            EdtDataEmissao = new EditData;
            EdtDataEmissao->setObjectName(nome);
            campo = EdtDataEmissao;
        } else {
            campo = edit(nome, Campos[i].tamanho);
        }
        formulario->addRow(QString::fromUtf8(Campos[i].rotulo), campo);
        ligacoes_->addMapping(campo, int(i));
        campos_ << campo;
    }
    EdtCPF = painel->findChild<QLineEdit*>(QStringLiteral("EdtCPF"));
    EdtNome = painel->findChild<QLineEdit*>(QStringLiteral("EdtNome"));
    EdtUF = painel->findChild<QLineEdit*>(QStringLiteral("EdtUF"));
    EdtCep = painel->findChild<QLineEdit*>(QStringLiteral("EdtCep"));
    return painel;
}

void TFrmCargos::montaTela() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PainelTitulo(QStringLiteral("PnTitulo"), QStringLiteral("Ordenadores e Contadores")));
    auto* corpo = new QHBoxLayout;
    QWidget* edits = montaEdits();
    corpo->addWidget(edits);
    AceitaSoDigitos(*EdtCPF);
    AceitaSoDigitos(*EdtCep);
    connect(EdtUF, &QLineEdit::textEdited, EdtUF, [this](const QString& texto) {
        const int posicao = EdtUF->cursorPosition();
        EdtUF->setText(texto.toUpper());
        EdtUF->setCursorPosition(posicao);
    });

    modeloGrade_ = new ModeloDataset(CdsCargos, {{"TIPO", "Tipo"}, {"CPF", "CPF"}, {"NOME", "Nome"}}, this);
    DBGrid1 = GradeCadastro(QStringLiteral("DBGrid1"), modeloGrade_, CdsCargos, {{0, 45}, {1, 107}, {2, 514}},
                            SelecaoGrade::LinhaInteira);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (CdsCargos.estado() == EstadoDataset::Navegacao) mostraAtual();
    });
    connect(modeloGrade_, &QAbstractItemModel::modelReset, this, &TFrmCargos::mostraAtual);
    corpo->addWidget(DBGrid1, 1);
    layout->addLayout(corpo, 1);

    BtnIncluir = Botao(QStringLiteral("BtnIncluir"), QStringLiteral("&Inserir"));
    BtnAlterar = Botao(QStringLiteral("BtnAlterar"), QStringLiteral("&Alterar"));
    BtnExcluir = Botao(QStringLiteral("BtnExcluir"), QStringLiteral("&Excluir"));
    btnrelaciona = Botao(QStringLiteral("btnrelaciona"), QStringLiteral("Re&lacionar Ordenador/Contador"));
    BtnOk = Botao(QStringLiteral("BtnOk"), QStringLiteral("&Confirmar"));
    BtnCancel = Botao(QStringLiteral("BtnCancel"), QStringLiteral("Cancela&r"));
    BtnSair = Botao(QStringLiteral("BtnSair"), QStringLiteral("Sair (Esc)"));
    auto* botoes = new QHBoxLayout;
    for (QPushButton* botao : {BtnIncluir, BtnAlterar, BtnExcluir, btnrelaciona, BtnOk, BtnCancel, BtnSair})
        botoes->addWidget(botao);
    botoes->addStretch();
    layout->addLayout(botoes);
    connect(BtnIncluir, &QPushButton::clicked, this, &TFrmCargos::BtnIncluirClick);
    connect(BtnAlterar, &QPushButton::clicked, this, &TFrmCargos::BtnAlterarClick);
    connect(BtnExcluir, &QPushButton::clicked, this, &TFrmCargos::BtnExcluirClick);
    connect(btnrelaciona, &QPushButton::clicked, this, &TFrmCargos::btnrelacionaClick);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmCargos::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmCargos::BtnCancelClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    resize(1100, 600);
    defineEdicao(false);
}

void TFrmCargos::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

void TFrmCargos::FormShow() {
    setWindowTitle(TDM::CaptionForm());
    defineEdicao(false);
    CdsCargos.Close();
    CdsCargos.Open();
    mostraAtual();
}

void TFrmCargos::defineEdicao(bool editando) {
    for (QPushButton* botao : {BtnIncluir, BtnAlterar, BtnExcluir, btnrelaciona, BtnSair}) botao->setEnabled(!editando);
    for (QPushButton* botao : {BtnOk, BtnCancel}) botao->setEnabled(editando);
    for (QWidget* campo : campos_) campo->setEnabled(editando);
    rb->setEnabled(editando);
    DBGrid1->setEnabled(!editando);
}

// The edits and the type show the current person.
void TFrmCargos::mostraAtual() {
    const int linha = CdsCargos.ativo() ? CdsCargos.posicaoAtual() : -1;
    ligacoes_->setCurrentIndex(linha);
    if (linha < 0) {
        for (QWidget* campo : campos_)
            if (auto* edit = qobject_cast<QLineEdit*>(campo)) edit->clear();
        EdtDataEmissao->limpa();
    }
    const int tipo = linha < 0 ? 0 : CdsCargos.texto(QStringLiteral("TIPO")).toInt();
    if (QAbstractButton* item = tipos_->button(tipo == 2 ? 2 : 1)) item->setChecked(tipo != 0);
}

void TFrmCargos::BtnIncluirClick() {
    defineEdicao(true);
    CdsCargos.acrescenta();
    CdsCargos.setValor(QStringLiteral("CODIGO"), QStringLiteral("0"));
    CdsCargos.setValor(QStringLiteral("TIPO"), QStringLiteral("1"));
    mostraAtual();
    EdtCPF->setFocus();
}

void TFrmCargos::BtnAlterarClick() {
    if (CdsCargos.vazio()) {
        dm_.dialogos().mensagem({QString::fromUtf8("Informação"),
                                 QString::fromUtf8("Não existem registros para alterar!!!"), Icone::Informacao});
        return;
    }
    defineEdicao(true);
    CdsCargos.edita();
    EdtCPF->setFocus();
}

void TFrmCargos::recusa(const char* texto, QWidget* foco) {
    dm_.dialogos().mensagem({QStringLiteral("OK"), QString::fromUtf8(texto), Icone::Aviso});
    foco->setFocus();
}

void TFrmCargos::BtnOkClick() {
    if (EdtCPF->text().trimmed().isEmpty()) return recusa("CPF não pode ser vazio!!!", EdtCPF);
    if (!CPFValido(EdtCPF->text())) return recusa("CPF Inválido!!!", EdtCPF);
    if (EdtNome->text().trimmed().isEmpty()) return recusa("Nome não pode ser vazio!!!", EdtNome);

    const QString cpf = EdtCPF->text();
    const QString nome = EdtNome->text();
    // Read every edit first: a value written to the row makes the binding show the row again.
    std::vector<QString> valores;
    for (const QWidget* campo : campos_)
        valores.push_back(campo->property(campo->metaObject()->userProperty().name()).toString());
    if (CdsCargos.estado() == EstadoDataset::Navegacao) CdsCargos.edita();
    for (size_t i = 0; i < std::size(Campos); ++i) CdsCargos.setValor(QString::fromLatin1(Campos[i].campo), valores[i]);
    CdsCargos.setValor(QStringLiteral("TIPO"), QString::number(tipos_->checkedId() == 2 ? 2 : 1));
    if (CdsCargos.estado() != EstadoDataset::Navegacao) CdsCargos.grava();
    if (!dm_.GravaAlteracoes(CdsCargos)) {
        dm_.dialogos().mensagem({QStringLiteral("OK"), QStringLiteral("Erro ao gravar!!!"), Icone::Erro});
        return;
    }
    defineEdicao(false);
    reabre(cpf, nome);
}

// The database numbers a new person: the list is read again and the cursor
// put on the saved person (the highest number with its CPF and name).
void TFrmCargos::reabre(const QString& cpf, const QString& nome) {
    CdsCargos.Close();
    CdsCargos.Open();
    int achada = 0;
    int maior = -1;
    for (CdsCargos.primeiro(); !CdsCargos.eof(); CdsCargos.proximo()) {
        const int codigo = CdsCargos.texto(QStringLiteral("CODIGO")).toInt();
        if (CdsCargos.texto(QStringLiteral("CPF")) == cpf && CdsCargos.texto(QStringLiteral("NOME")) == nome &&
            codigo > maior) {
            maior = codigo;
            achada = CdsCargos.recNo();
        }
    }
    if (achada > 0) CdsCargos.setRecNo(achada);
    else CdsCargos.primeiro();
    DBGrid1->setCurrentIndex(modeloGrade_->index(CdsCargos.posicaoAtual(), 0));
    mostraAtual();
}

void TFrmCargos::BtnCancelClick() {
    if (BtnAlterar->isEnabled()) {
        reject();
        return;
    }
    defineEdicao(false);
    dm_.DesfazTransacao();
    CdsCargos.Close();
    CdsCargos.Open();
    mostraAtual();
}

void TFrmCargos::BtnExcluirClick() {
    if (CdsCargos.vazio()) {
        dm_.dialogos().mensagem(
            {QString::fromUtf8("Atenção"), QStringLiteral("Não existem registros para Excluir!"), Icone::Informacao});
        return;
    }
    if (!dm_.dialogos().confirma(QString::fromUtf8("Confirmação"), QStringLiteral("Deseja realmente excluir o registro?")))
        return;
    CdsCargos.exclui();
    if (!dm_.GravaAlteracoes(CdsCargos))
        dm_.dialogos().mensagem({QStringLiteral("OK"), QStringLiteral("Erro ao Excluir!!!"), Icone::Erro});
    mostraAtual();
}

void TFrmCargos::btnrelacionaClick() {
    TFrmRelaciona relaciona(dm_, this);
    if (preparaRelaciona) preparaRelaciona(relaciona);
    ExecutaModal(relaciona);
}

TFrmCargos::~TFrmCargos() {
    DesmontaAntesDosDados(*this);
}

}  // namespace qarpa
