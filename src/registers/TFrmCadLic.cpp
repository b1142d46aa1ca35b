#include "registers/TFrmCadLic.h"

#include "common/Excecoes.h"
#include "data/BaseDados.h"
#include "data/dataset/modelo/ModeloDataset.h"
#include "registers/GradeCadastro.h"
#include "errors/TfrmAppException.h"
#include "registers/nucleo/Licitacoes.h"
#include "ui/Componentes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace qarpa {
namespace {

// The two court columns, writable only while altering.
constexpr int ColunaProcesso = 5;
constexpr int ColunaCodTce = 6;

}  // namespace

TFrmCadLic::TFrmCadLic(TDM& dm, TfrmAppException& tratador, QWidget* parent)
    : QDialog(parent), CdsLicit(QStringLiteral("CdsLicit"), dm.Conexao, dm.Transacao), dm_(dm), tratador_(tratador) {
    setObjectName(QStringLiteral("FrmCadLic"));
    CdsLicit.CommandText = SqlCadastroLicitacoes();
    montaTela();
}

void TFrmCadLic::montaTela() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PainelTitulo(QStringLiteral("PnTitulo"), QString::fromUtf8("Licitações")));

    modelo_ = new ModeloDataset(CdsLicit,
                                {{"NLICITACAO", QString::fromUtf8("Código")},
                                 {"EMPRESA", "UG"},
                                 {"DESCMODLIC", "Modalidade"},
                                 {"NUMMODALIDADE", "Num.Modalidade"},
                                 {"PROCLIC", "Proc.Licit."},
                                 {"PROCESSO", "Proc. Licit. QAR"},
                                 {"CODTCE", QString::fromUtf8("Cód. Licitação QAR")}},
                                this);
    modelo_->setTratadorErro([this](std::exception_ptr erro) {
        try {
            std::rethrow_exception(erro);
        } catch (const std::exception& e) {
            tratador_.AppException(e);
        }
    });
    dbgrid1 = GradeCadastro(QStringLiteral("dbgrid1"), modelo_, CdsLicit, {{ColunaCodTce, 279}}, SelecaoGrade::Celula);
    dbgrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    connect(dbgrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFrmCadLic::ordenaPelaColuna);
    connect(dbgrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TFrmCadLic::mostraObservacoes);
    connect(modelo_, &QAbstractItemModel::modelReset, this, &TFrmCadLic::mostraObservacoes);
    layout->addWidget(dbgrid1, 1);

    DBMemo1 = new QPlainTextEdit;
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setReadOnly(true);
    DBMemo1->setMaximumHeight(80);
    layout->addWidget(DBMemo1);

    const BotoesAlteracao botoes = LinhaBotoesAlteracao(*this, *layout);
    BtnAlterar = botoes.BtnAlterar;
    btnok = botoes.btnok;
    btncancel = botoes.btncancel;
    BtnSair = botoes.BtnSair;
    connect(BtnAlterar, &QPushButton::clicked, this, &TFrmCadLic::BtnAlterarClick);
    connect(btnok, &QPushButton::clicked, this, &TFrmCadLic::btnokClick);
    connect(btncancel, &QPushButton::clicked, this, &TFrmCadLic::btncancelClick);
    resize(1000, 560);
    voltaANavegar();
}

void TFrmCadLic::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

void TFrmCadLic::FormShow() {
    setWindowTitle(TDM::CaptionForm());
    CdsLicit.Close();
    CdsLicit.Open();
}

void TFrmCadLic::voltaANavegar() {
    btnok->setEnabled(false);
    btncancel->setEnabled(false);
    BtnAlterar->setEnabled(true);
    BtnSair->setEnabled(true);
    modelo_->setColunaEditavel(ColunaProcesso, false);
    modelo_->setColunaEditavel(ColunaCodTce, false);
}

void TFrmCadLic::BtnAlterarClick() {
    btnok->setEnabled(true);
    btncancel->setEnabled(true);
    BtnAlterar->setEnabled(false);
    BtnSair->setEnabled(false);
    modelo_->setColunaEditavel(ColunaProcesso, true);
    modelo_->setColunaEditavel(ColunaCodTce, true);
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
    CdsLicit.Close();
    CdsLicit.Open();
}

void TFrmCadLic::btncancelClick() {
    dm_.DesfazTransacao();
    voltaANavegar();
    CdsLicit.Close();
    CdsLicit.Open();
}

// Title clicks always sort ascending by the column's field.
void TFrmCadLic::ordenaPelaColuna(int coluna) {
    QCoreApplication::processEvents();
    CdsLicit.setCamposIndice(modelo_->coluna(coluna).campo);
    CdsLicit.primeiro();
}

void TFrmCadLic::mostraObservacoes() {
    DBMemo1->setPlainText(CdsLicit.ativo() && !CdsLicit.vazio() ? CdsLicit.texto(QStringLiteral("OBS")) : QString());
}

TFrmCadLic::~TFrmCadLic() {
    DesmontaAntesDosDados(*this);
}

}  // namespace qarpa
