#include "registers/TFrmLocReceitaFundeb.h"

#include "data/BaseDados.h"
#include "registers/nucleo/ReceitasFundeb.h"
#include "ui/Componentes.h"
#include "ui/GradeDados.h"

#include <QPushButton>

namespace qarpa {

TFrmLocReceitaFundeb::TFrmLocReceitaFundeb(QWidget* parent)
    : JanelaEscolha(QStringLiteral("Receitas do Fundeb"), parent), CdsRec(QStringLiteral("CdsRec")) {
    setObjectName(QStringLiteral("FrmLocReceitaFundeb"));
    CdsRec.setCampos({{"CODRE", TipoCampo::Texto, 25}, {"NOMRE", TipoCampo::Texto, 200}, {"TIPO", TipoCampo::Texto, 1}});
    colocaGrade(new GradeDados(CdsRec,
                               {{QStringLiteral("CODRE"), QStringLiteral("Receita"), 117},
                                {QStringLiteral("NOMRE"), QString::fromUtf8("Descrição Receita"), 380},
                                {QStringLiteral("TIPO"), QStringLiteral("Tipo"), 27}},
                               this));
    dbgrid1->setSelecaoLinha(true);
    // Synthetic codes are painted blue: they cannot be chosen.
    dbgrid1->setCorTextoLinha([this](int linha) {
        return CdsRec.valorEm(linha, CdsRec.indiceCampoExistente(QStringLiteral("TIPO"))) == QStringLiteral("S")
                   ? QColor(Qt::blue)
                   : QColor(Qt::black);
    });
    connect(dbgrid1, &GradeDados::doubleClicked, btnok, &QPushButton::click);
    resize(880, 520);  // the descriptions read whole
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
}

TFrmLocReceitaFundeb::~TFrmLocReceitaFundeb() {
    DesmontaAntesDosDados(*this);
}

}  // namespace qarpa
