#include "registers/TFrmCargos.h"

#include "common/Cpf.h"
#include "data/BaseDados.h"
#include "registers/TFrmRelaciona.h"
#include "ui/CamposVinculados.h"
#include "ui/Componentes.h"
#include "ui/EditData.h"
#include "ui/ExecutaModal.h"
#include "ui/FiltroDigitos.h"
#include "ui/GradeDados.h"
#include "ui/GrupoOpcoes.h"
#include "ui/LimiteTexto.h"
#include "ui/TravaTela.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qarpa {
namespace {

// The bound edits in the order of the form: field, label, object name,
// length (0: the date edit) and whether it takes digits only.
struct Campo {
    const char* campo;
    const char* rotulo;
    const char* nome;
    int tamanho;
    bool digitos = false;
};
constexpr Campo Campos[] = {
    {"CPF", "CPF", "EdtCPF", 11, true},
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
    {"CEP", "Cep", "EdtCep", 8, true},
};

QWidget* CriaEdit(const Campo& campo) {
    QWidget* controle = nullptr;
    if (campo.tamanho == 0) {
        controle = new EditData;
    } else {
        auto* edit = new QLineEdit;
        if (campo.digitos) AceitaSoDigitos(*edit, campo.tamanho);
        else LimitaTexto(*edit, campo.tamanho);
        controle = edit;
    }
    controle->setObjectName(QString::fromLatin1(campo.nome));
    return controle;
}

void MaiusculasAoDigitar(QLineEdit& edit) {
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit](const QString& texto) {
        const int posicao = edit.cursorPosition();
        edit.setText(texto.toUpper());
        edit.setCursorPosition(posicao);
    });
}

}  // namespace

TFrmCargos::TFrmCargos(TDM& dm, QWidget* parent)
    : JanelaModal(QStringLiteral("Ordenadores e Contadores"), parent),
      CdsCargos(QStringLiteral("CdsCargos"), dm.Conexao, dm.Transacao),
      dm_(dm) {
    setObjectName(QStringLiteral("FrmCargos"));
    CdsCargos.CommandText = QStringLiteral("SELECT * FROM QARPA_CARGOS ORDER BY CODIGO");
    CdsCargos.TabelaAtualizacao = QStringLiteral("QARPA_CARGOS");

    auto* lado = new QHBoxLayout;
    lado->addWidget(montaEdits());
    DBGrid1 = new GradeDados(CdsCargos,
                             {{QStringLiteral("TIPO"), QStringLiteral("Tipo"), 45},
                              {QStringLiteral("CPF"), QStringLiteral("CPF"), 107},
                              {QStringLiteral("NOME"), QStringLiteral("Nome"), 514}},
                             this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelecaoLinha(true);
    DBGrid1->setOrdenaPorTitulo(true);
    lado->addWidget(DBGrid1, 1);
    corpo()->addLayout(lado, 1);
    montaBotoes();
    resize(1100, 600);
}

QWidget* TFrmCargos::montaEdits() {
    auto* painel = new QWidget(this);
    painel->setMinimumWidth(400);  // names and addresses read whole
    auto* formulario = new QFormLayout(painel);
    rb = new GrupoOpcoes(QString::fromUtf8("Tipo Função"),
                         {{QStringLiteral("Ordenador"), QStringLiteral("1")},
                          {QStringLiteral("Contador"), QStringLiteral("2")}});
    rb->setObjectName(QStringLiteral("rb"));
    formulario->addRow(rb);
    std::vector<CampoVinculado> vinculos{{rb, QStringLiteral("TIPO")}};
    for (const Campo& campo : Campos) {
        QWidget* controle = CriaEdit(campo);
        formulario->addRow(QString::fromUtf8(campo.rotulo), controle);
        vinculos.push_back({controle, QString::fromLatin1(campo.campo)});
        MoveFocoComSetas(controle);
    }
    new CamposVinculados(CdsCargos, std::move(vinculos), this);
    EdtCPF = painel->findChild<QLineEdit*>(QStringLiteral("EdtCPF"));
    EdtNome = painel->findChild<QLineEdit*>(QStringLiteral("EdtNome"));
    MaiusculasAoDigitar(*painel->findChild<QLineEdit*>(QStringLiteral("EdtUF")));
    return painel;
}

void TFrmCargos::montaBotoes() {
    BtnIncluir = criaBotao(QStringLiteral("BtnIncluir"), QStringLiteral("&Inserir"));
    BtnAlterar = criaBotao(QStringLiteral("BtnAlterar"), QStringLiteral("&Alterar"));
    BtnExcluir = criaBotao(QStringLiteral("BtnExcluir"), QStringLiteral("&Excluir"));
    btnrelaciona = criaBotao(QStringLiteral("btnrelaciona"), QStringLiteral("Re&lacionar Ordenador/Contador"));
    BtnOk = criaBotao(QStringLiteral("BtnOk"), QStringLiteral("&Confirmar"));
    BtnCancel = criaBotao(QStringLiteral("BtnCancel"), QStringLiteral("Cancela&r"));
    BtnSair = colocaBotoes({BtnIncluir, BtnAlterar, BtnExcluir, btnrelaciona, BtnOk, BtnCancel});
    connect(BtnIncluir, &QPushButton::clicked, this, &TFrmCargos::BtnIncluirClick);
    connect(BtnAlterar, &QPushButton::clicked, this, &TFrmCargos::BtnAlterarClick);
    connect(BtnExcluir, &QPushButton::clicked, this, &TFrmCargos::BtnExcluirClick);
    connect(btnrelaciona, &QPushButton::clicked, this, &TFrmCargos::btnrelacionaClick);
    defineEdicao(BtnOk, [this] { BtnOkClick(); }, BtnCancel, [this] { BtnCancelClick(); }, dm_.dialogos());
}

void TFrmCargos::FormShow() {
    setWindowTitle(TDM::CaptionForm());
    navega();
    CdsCargos.Close();
    CdsCargos.Open();
}

// The browse state; the type choice is not a data-aware edit for the state
// routines and follows by hand.
void TFrmCargos::navega() {
    TravaTela(*this);
    rb->setEnabled(false);
}

// The editing state also takes the person grid away, so that the current
// person cannot change under the edits.
void TFrmCargos::edita() {
    LiberaTela(*this);
    rb->setEnabled(true);
    EdtCPF->setFocus();
}

void TFrmCargos::BtnIncluirClick() {
    CdsCargos.acrescenta();
    CdsCargos.setValor(QStringLiteral("CODIGO"), QStringLiteral("0"));
    CdsCargos.setValor(QStringLiteral("TIPO"), QStringLiteral("1"));
    edita();
}

void TFrmCargos::BtnAlterarClick() {
    if (CdsCargos.vazio()) {
        dm_.dialogos().mensagem({QString::fromUtf8("Informação"),
                                 QString::fromUtf8("Não existem registros para alterar!!!"), Icone::Informacao});
        return;
    }
    CdsCargos.edita();
    edita();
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
    if (!dm_.GravaAlteracoes(CdsCargos)) {
        dm_.dialogos().mensagem(
            {QStringLiteral("OK"), dm_.FalhaGravacao(QStringLiteral("Erro ao gravar!!!"), CdsCargos), Icone::Erro});
        return;
    }
    navega();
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
}

void TFrmCargos::BtnCancelClick() {
    if (BtnAlterar->isEnabled()) {
        reject();
        return;
    }
    navega();
    dm_.DescartaAlteracoes(CdsCargos);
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
        dm_.dialogos().mensagem(
            {QStringLiteral("OK"), dm_.FalhaGravacao(QStringLiteral("Erro ao Excluir!!!"), CdsCargos), Icone::Erro});
}

void TFrmCargos::btnrelacionaClick() {
    TFrmRelaciona relaciona(dm_, this);
    // The terms are usually added right after the person is saved.
    if (!CdsCargos.vazio()) relaciona.PresetaPessoa(CdsCargos.texto(QStringLiteral("CODIGO")).toInt());
    if (preparaRelaciona) preparaRelaciona(relaciona);
    ExecutaModal(relaciona);
}

TFrmCargos::~TFrmCargos() {
    DesmontaAntesDosDados(*this);
}

}  // namespace qarpa
