#include "registers/TFrmReceitaFundeb.h"

#include "data/BaseDados.h"
#include "data/dataset/modelo/ModeloDataset.h"
#include "registers/GradeCadastro.h"
#include "registers/TFrmLocReceitaFundeb.h"
#include "ui/Componentes.h"
#include "ui/ExecutaModal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qarpa {
namespace {

// The deduction rows with the lookup field NOMEREC: the name of the
// deduction revenue (CODRE) in the revenue table.
class ModeloDeducoes : public ModeloDataset {
public:
    ModeloDeducoes(DatasetCliente& deducoes, DatasetCliente& nomes, QObject* parent)
        : ModeloDataset(deducoes,
                        {{"CODRE_REF", "Receita"},
                         {"FICHA", QString::fromUtf8("Ficha Dedução")},
                         {"CODRE", QString::fromUtf8("Receita Dedução")},
                         {"NOMEREC", QString::fromUtf8("Descr. Receita Dedução")},
                         {"VALOR", "Valor"},
                         {"COD_TCE", "Receita QAR (F2)"}},
                        parent),
          deducoes_(deducoes),
          nomes_(nomes) {}

    QVariant data(const QModelIndex& index, int role) const override {
        if (index.isValid() && index.column() == ColunaNome && (role == Qt::DisplayRole || role == Qt::EditRole)) {
            const Valor codre = deducoes_.valorEm(index.row(), deducoes_.indiceCampoExistente(QStringLiteral("CODRE")));
            if (!codre || !nomes_.ativo()) return QString();
            return nomes_.procura(QStringLiteral("CODRE"), {codre}, QStringLiteral("NOMRE")).value_or(QString());
        }
        return ModeloDataset::data(index, role);
    }

    static constexpr int ColunaNome = 3;

private:
    DatasetCliente& deducoes_;
    DatasetCliente& nomes_;
};

}  // namespace

TFrmReceitaFundeb::TFrmReceitaFundeb(TDM& dm, QWidget* parent)
    : QDialog(parent),
      CdsReceitaFundeb(QStringLiteral("CdsReceitaFundeb"), dm.Conexao, dm.Transacao),
      CdsNomeRec(QStringLiteral("CdsNomeRec"), dm.Conexao, dm.Transacao),
      dm_(dm) {
    setObjectName(QStringLiteral("FrmReceitaFundeb"));
    CdsReceitaFundeb.CommandText = QStringLiteral("SELECT * FROM RECORC_DEDUCOES WHERE CODRE_REF LIKE '95%'");
    CdsReceitaFundeb.TabelaAtualizacao = QStringLiteral("RECORC_DEDUCOES");
    CdsNomeRec.CommandText = QStringLiteral("SELECT * FROM RECTAB");
    montaTela();
}

void TFrmReceitaFundeb::montaTela() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        PainelTitulo(QStringLiteral("PnTitulo"), QString::fromUtf8("Classificação de Receitas do Fundeb")));
    dbgrid1 = GradeCadastro(QStringLiteral("dbgrid1"), new ModeloDeducoes(CdsReceitaFundeb, CdsNomeRec, this),
                            CdsReceitaFundeb, {{1, 80}, {3, 353}, {5, 145}}, SelecaoGrade::Celula);
    dbgrid1->installEventFilter(this);
    layout->addWidget(dbgrid1, 1);

    const BotoesAlteracao botoes = LinhaBotoesAlteracao(*this, *layout);
    BtnAlterar = botoes.BtnAlterar;
    btnok = botoes.btnok;
    btncancel = botoes.btncancel;
    BtnSair = botoes.BtnSair;
    connect(BtnAlterar, &QPushButton::clicked, this, &TFrmReceitaFundeb::BtnAlterarClick);
    connect(btnok, &QPushButton::clicked, this, &TFrmReceitaFundeb::btnokClick);
    connect(btncancel, &QPushButton::clicked, this, &TFrmReceitaFundeb::btncancelClick);
    resize(1000, 480);
}

void TFrmReceitaFundeb::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

void TFrmReceitaFundeb::FormShow() {
    setWindowTitle(TDM::CaptionForm());
    defineEdicao(false);
    CdsNomeRec.Close();
    CdsNomeRec.Open();
    CdsReceitaFundeb.Close();
    CdsReceitaFundeb.Open();
}

void TFrmReceitaFundeb::defineEdicao(bool editando) {
    BtnAlterar->setEnabled(!editando);
    BtnSair->setEnabled(!editando);
    btnok->setEnabled(editando);
    btncancel->setEnabled(editando);
    dbgrid1->setEnabled(true);
}

void TFrmReceitaFundeb::BtnAlterarClick() {
    if (CdsReceitaFundeb.vazio()) {
        dm_.dialogos().mensagem({QString(), QString::fromUtf8("Não há registros para alterar!!!"), Icone::Nenhum});
        return;
    }
    defineEdicao(true);
    dbgrid1->setFocus();
}

bool TFrmReceitaFundeb::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == dbgrid1 && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2) {
        AbreReceitas();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFrmReceitaFundeb::AbreReceitas() {
    if (BtnAlterar->isEnabled()) return;
    TFrmLocReceitaFundeb receitas(this);
    if (ExecutaModal(receitas) != QDialog::Accepted) return;
    if (receitas.CdsRec.texto(QStringLiteral("TIPO")) == QLatin1String("S")) {
        dm_.dialogos().mensagem({QString(), QString::fromUtf8("Receita não pode ser sintética!!!"), Icone::Nenhum});
        return;
    }
    if (CdsReceitaFundeb.estado() == EstadoDataset::Navegacao) CdsReceitaFundeb.edita();
    CdsReceitaFundeb.setValor(QStringLiteral("COD_TCE"), receitas.CdsRec.valor(QStringLiteral("CODRE")));
    CdsReceitaFundeb.grava();
}

void TFrmReceitaFundeb::btnokClick() {
    if (!dm_.GravaAlteracoes(CdsReceitaFundeb)) {
        dm_.dialogos().mensagem(
            {QStringLiteral("Erro"), QStringLiteral("Erro ao alterar o(s) registro(s)!!!"), Icone::Erro});
        return;
    }
    defineEdicao(false);
    dm_.dialogos().mensagem(
        {QStringLiteral("OK"), QStringLiteral("Registro(s) alterado(s) com sucesso!!!"), Icone::Informacao});
}

void TFrmReceitaFundeb::btncancelClick() {
    if (BtnAlterar->isEnabled()) {
        reject();
        return;
    }
    if (CdsReceitaFundeb.estado() != EstadoDataset::Navegacao) CdsReceitaFundeb.cancela();
    CdsReceitaFundeb.Close();
    CdsReceitaFundeb.Open();
    dm_.DesfazTransacao();
    defineEdicao(false);
}

TFrmReceitaFundeb::~TFrmReceitaFundeb() {
    DesmontaAntesDosDados(*this);
}

}  // namespace qarpa
