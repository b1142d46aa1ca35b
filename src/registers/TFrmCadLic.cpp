#include "registers/TFrmCadLic.h"

#include "common/Excecoes.h"
#include "data/BaseDados.h"
#include "errors/TfrmAppException.h"
#include "registers/nucleo/Licitacoes.h"
#include "ui/Componentes.h"
#include "ui/GradeDados.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qarpa {
namespace {

// The two court columns, writable only while altering.
constexpr int ColunaProcesso = 5;
constexpr int ColunaCodTce = 6;

}  // namespace

TFrmCadLic::TFrmCadLic(TDM& dm, TfrmAppException& tratador, QWidget* parent)
    : JanelaModal(QString::fromUtf8("Licitações"), parent),
      CdsLicit(QStringLiteral("CdsLicit"), dm.Conexao, dm.Transacao),
      dm_(dm),
      tratador_(tratador) {
    setObjectName(QStringLiteral("FrmCadLic"));
    CdsLicit.CommandText = SqlCadastroLicitacoes();

    dbgrid1 = new GradeDados(CdsLicit,
                             {{QStringLiteral("NLICITACAO"), QString::fromUtf8("Código")},
                              {QStringLiteral("EMPRESA"), QStringLiteral("UG")},
                              {QStringLiteral("DESCMODLIC"), QStringLiteral("Modalidade")},
                              {QStringLiteral("NUMMODALIDADE"), QStringLiteral("Num.Modalidade")},
                              {QStringLiteral("PROCLIC"), QStringLiteral("Proc.Licit.")},
                              {QStringLiteral("PROCESSO"), QStringLiteral("Proc. Licit. QAR"), 0, false, true},
                              {QStringLiteral("CODTCE"), QString::fromUtf8("Cód. Licitação QAR"), 279, false, true}},
                             this);
    dbgrid1->setObjectName(QStringLiteral("dbgrid1"));
    dbgrid1->setEdicao(true);  // only the court columns ever become editable
    connect(dbgrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFrmCadLic::ordenaPelaColuna);
    connect(&CdsLicit, &Dataset::registroAtualMudou, this, &TFrmCadLic::mostraObservacoes);
    corpo()->addWidget(dbgrid1, 1);

    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setReadOnly(true);
    DBMemo1->setMaximumHeight(80);
    corpo()->addWidget(DBMemo1);

    BtnAlterar = criaBotao(QStringLiteral("BtnAlterar"), QStringLiteral("&Alterar"));
    btnok = criaBotao(QStringLiteral("btnok"), QStringLiteral("&Confirmar"));
    btncancel = criaBotao(QStringLiteral("btncancel"), QStringLiteral("Cancela&r"));
    BtnSair = colocaBotoes({BtnAlterar, btnok, btncancel});
    connect(BtnAlterar, &QPushButton::clicked, this, &TFrmCadLic::BtnAlterarClick);
    defineEdicao(btnok, [this] { btnokClick(); }, btncancel, [this] { btncancelClick(); }, dm_.dialogos());
    resize(1000, 560);
    voltaANavegar();
}

void TFrmCadLic::FormShow() {
    setWindowTitle(TDM::CaptionForm());
    CdsLicit.Close();
    CdsLicit.Open();
    mostraObservacoes();
}

void TFrmCadLic::voltaANavegar() {
    btnok->setEnabled(false);
    btncancel->setEnabled(false);
    BtnAlterar->setEnabled(true);
    BtnSair->setEnabled(true);
    dbgrid1->setColunaEditavel(ColunaProcesso, false);
    dbgrid1->setColunaEditavel(ColunaCodTce, false);
}

void TFrmCadLic::BtnAlterarClick() {
    btnok->setEnabled(true);
    btncancel->setEnabled(true);
    BtnAlterar->setEnabled(false);
    BtnSair->setEnabled(false);
    dbgrid1->setColunaEditavel(ColunaProcesso, true);
    dbgrid1->setColunaEditavel(ColunaCodTce, true);
}

// A failed write keeps the typed values in the grid and the window in
// editing, so that the user can put the refused value right and confirm
// again; the database's message goes through the error translation.
void TFrmCadLic::btnokClick() {
    try {
        if (CdsLicit.estado() != EstadoDataset::Navegacao) CdsLicit.grava();
        GravaLicitacoes(dm_, CdsLicit);
    } catch (const Erro& erro) {
        dm_.dialogos().mensagem({QString(), QStringLiteral("O seguinte erro ocorreu:") + erro.mensagem(), Icone::Nenhum});
        tratador_.AppException(erro);
        return;
    }
    voltaANavegar();
    FormShow();
}

void TFrmCadLic::btncancelClick() {
    dm_.DesfazTransacao();
    voltaANavegar();
    FormShow();
}

// Title clicks always sort ascending by the column's field.
void TFrmCadLic::ordenaPelaColuna(int coluna) {
    QCoreApplication::processEvents();
    CdsLicit.setCamposIndice(dbgrid1->coluna(coluna).campo);
    CdsLicit.primeiro();
}

void TFrmCadLic::mostraObservacoes() {
    DBMemo1->setPlainText(CdsLicit.ativo() && !CdsLicit.vazio() ? CdsLicit.texto(QStringLiteral("OBS")) : QString());
}

TFrmCadLic::~TFrmCadLic() {
    DesmontaAntesDosDados(*this);
}

}  // namespace qarpa
