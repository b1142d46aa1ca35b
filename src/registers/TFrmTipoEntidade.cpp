/*
 * Shows the fixed entity types in an in-memory list that is rebuilt each time the picker is shown,
 * with codes numbered from 1 in the order of Tipos. A double click on a row clicks OK.
 */
#include "registers/TFrmTipoEntidade.h"

#include "data/BaseDados.h"
#include "ui/GradeDados.h"

#include <QPushButton>

namespace qarpa {

namespace {

// The position gives the code: the first type is 1 and OUTRAS UNIDADES is 11.
const char* const Tipos[] = {
    "PREFEITURA MUNICIPAL",
    "CÂMARA MUNICIPAL",
    "FUNDO MUNICIPAL DE SAÚDE",
    "FUNDO MUNICIPAL DE EDUCAÇÃO",
    "FUNDO MUNICIPAL DE ASSISTÊNCIA SOCIAL",
    "FUNDEB",
    "SERVIÇO AUTÔNOMO DE ÁGUA E ESGOTO",
    "FUNDO MUNICIPAL DOS DIREITOS DA CRIANÇA E DO ADOLESCENTE",
    "FUNDO MUNICIPAL DO MEIO AMBIENTE",
    "INSTITUTO DE PREVIDÊNCIA DO MUNICIPIO",
    "OUTRAS UNIDADES",
};

}  // namespace

TFrmTipoEntidade::TFrmTipoEntidade(QWidget* parent) : JanelaEscolha(QStringLiteral("Tipo de Entidade"), parent) {
    setObjectName(QStringLiteral("FrmTipoEntidade"));
    resize(560, 380);  // the longest type reads whole beside its code
    CdsTemp.setCampos({{QStringLiteral("CODIGO"), TipoCampo::Inteiro},
                       {QStringLiteral("DESCRICAO"), TipoCampo::Texto, 60}});

    colocaGrade(new GradeDados(CdsTemp,
                               {{QStringLiteral("CODIGO"), QString::fromUtf8("Código")},
                                {QStringLiteral("DESCRICAO"), QString::fromUtf8("Descrição"), 334}},
                               this));
    dbgrid1->setSelecaoLinha(true);
    connect(dbgrid1, &GradeDados::doubleClicked, btnok, &QPushButton::click);
}

void TFrmTipoEntidade::FormShow() {
    setWindowTitle(TDM::CaptionForm());
    // Closing, recreating and emptying the dataset keeps a second showing from adding the types
    // twice.
    CdsTemp.fechar();
    CdsTemp.criaDataset();
    CdsTemp.esvazia();
    int codigo = 1;
    for (const char* descricao : Tipos) {
        CdsTemp.acrescenta();
        CdsTemp.setValor(QStringLiteral("CODIGO"), QString::number(codigo++));
        CdsTemp.setValor(QStringLiteral("DESCRICAO"), QString::fromUtf8(descricao));
        CdsTemp.grava();
    }
    // The first type is current when the picker opens.
    CdsTemp.primeiro();
}

}  // namespace qarpa
