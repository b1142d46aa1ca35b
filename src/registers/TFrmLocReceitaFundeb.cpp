#include "registers/TFrmLocReceitaFundeb.h"

#include "data/BaseDados.h"
#include "data/dataset/modelo/ModeloDataset.h"
#include "registers/GradeCadastro.h"
#include "registers/nucleo/ReceitasFundeb.h"
#include "ui/Componentes.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qarpa {
namespace {

// Synthetic codes are painted blue: they cannot be chosen.
class ModeloReceitas : public ModeloDataset {
public:
    ModeloReceitas(Dataset& receitas, std::vector<ColunaGrade> colunas, QObject* parent)
        : ModeloDataset(receitas, std::move(colunas), parent), receitas_(receitas) {}

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::ForegroundRole && index.isValid() &&
            receitas_.valorEm(index.row(), receitas_.indiceCampoExistente(QStringLiteral("TIPO"))) ==
                QStringLiteral("S"))
            return QColor(Qt::blue);
        return ModeloDataset::data(index, role);
    }

private:
    const Dataset& receitas_;
};

}  // namespace

TFrmLocReceitaFundeb::TFrmLocReceitaFundeb(QWidget* parent) : QDialog(parent), CdsRec(QStringLiteral("CdsRec")) {
    setObjectName(QStringLiteral("FrmLocReceitaFundeb"));
    CdsRec.setCampos({{"CODRE", TipoCampo::Texto, 25}, {"NOMRE", TipoCampo::Texto, 200}, {"TIPO", TipoCampo::Texto, 1}});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PainelTitulo(QStringLiteral("PnTitulo"), QStringLiteral("Receitas do Fundeb")));
    auto* modelo = new ModeloReceitas(
        CdsRec, {{"CODRE", "Receita"}, {"NOMRE", QString::fromUtf8("Descrição Receita")}, {"TIPO", "Tipo"}}, this);
    dbgrid1 = GradeCadastro(QStringLiteral("dbgrid1"), modelo, CdsRec, {{0, 117}, {1, 380}, {2, 27}},
                            SelecaoGrade::LinhaInteira);
    layout->addWidget(dbgrid1, 1);

    auto* btnok = new QPushButton(QStringLiteral("&Confirmar"));
    btnok->setObjectName(QStringLiteral("btnok"));
    auto* btncancel = new QPushButton(QStringLiteral("Cancela&r"));
    btncancel->setObjectName(QStringLiteral("btncancel"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnok);
    botoes->addWidget(btncancel);
    layout->addLayout(botoes);
    connect(btnok, &QPushButton::clicked, this, &QDialog::accept);
    connect(btncancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(600, 520);
}

void TFrmLocReceitaFundeb::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

void TFrmLocReceitaFundeb::FormShow() {
    setWindowTitle(TDM::CaptionForm());
    CdsRec.fechar();
    CdsRec.criaDataset();
    for (const ReceitaFundeb& receita : ReceitasFundeb) {
        CdsRec.acrescenta();
        CdsRec.setValor(QStringLiteral("CODRE"), QString::fromLatin1(receita.codigo));
        CdsRec.setValor(QStringLiteral("TIPO"), QString(QLatin1Char(receita.tipo)));
        CdsRec.setValor(QStringLiteral("NOMRE"), QString::fromUtf8(receita.descricao));
        CdsRec.grava();
    }
    CdsRec.primeiro();
    dbgrid1->setCurrentIndex(dbgrid1->model()->index(0, 0));
}

TFrmLocReceitaFundeb::~TFrmLocReceitaFundeb() {
    DesmontaAntesDosDados(*this);
}

}  // namespace qarpa
