#include "registers/TFrmEntidade.h"

#include "data/BaseDados.h"
#include "registers/TFrmTipoEntidade.h"
#include "ui/ExecutaModal.h"
#include "ui/GradeDados.h"
#include "ui/TravaTela.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace qarpa {

TFrmEntidade::TFrmEntidade(TDM& dm, Dialogos& dialogos, QWidget* parent)
    : JanelaModal(QString::fromUtf8("Configurações de Entidades"), parent), dm_(dm), dialogos_(dialogos) {
    setObjectName(QStringLiteral("FrmEntidade"));
    resize(760, 440);

    dbgrid1 = new GradeDados(dm_.CdsEntidade,
                             {{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), 60},
                              {QStringLiteral("NOME"), QString::fromUtf8("Descrição"), 400},
                              {QStringLiteral("CODAUDESP"), QString::fromUtf8("Cód. QAR"), 84, true, true},
                              {QStringLiteral("TIPO_TCE"), QStringLiteral("Tipo Entidade (F3)"), 120, false, true}},
                             this);
    dbgrid1->setObjectName(QStringLiteral("dbgrid1"));
    connect(dbgrid1, &GradeDados::teclaPressionada, this, &TFrmEntidade::dbgrid1KeyDown);

    BtnAlterar = criaBotao(QStringLiteral("BtnAlterar"), QStringLiteral("&Alterar"));
    btnok = criaBotao(QStringLiteral("btnok"), QStringLiteral("&Confirmar"));
    btncancel = criaBotao(QStringLiteral("btncancel"), QStringLiteral("Cancela&r"));
    connect(BtnAlterar, &QPushButton::clicked, this, &TFrmEntidade::BtnAlterarClick);

    corpo()->addWidget(dbgrid1, 1);
    BtnSair = colocaBotoes({BtnAlterar, btnok, btncancel});
    defineEdicao(btnok, [this] { btnokClick(); }, btncancel, [this] { btncancelClick(); }, dialogos_);
}

void TFrmEntidade::FormShow() {
    setWindowTitle(TDM::CaptionForm());
    dm_.CdsEntidade.Close();
    dm_.CdsEntidade.Open();
    // Found once the register has been read again.
    if (entidade_) dm_.CdsEntidade.localiza(QStringLiteral("EMPRESA"), {QString::number(*entidade_)});
    dbgrid1->setEdicao(false);
    TravaTela(*this);
}

void TFrmEntidade::posicionaEntidade(int empresa) { entidade_ = empresa; }

void TFrmEntidade::BtnAlterarClick() {
    if (dm_.CdsEntidade.vazio()) {
        dialogos_.mensagem({QString::fromUtf8("Informação"), QString::fromUtf8("Não existem registros para alterar!!!"),
                            Icone::Informacao, Dono::Aplicacao});
        return;
    }
    LiberaTela(*this);
    dbgrid1->setEnabled(true);
    dbgrid1->setEdicao(true);
    dm_.CdsEntidade.edita();
    dbgrid1->setFocus();
}

// F3 opens the type picker only while editing (BtnAlterar is then disabled).
void TFrmEntidade::dbgrid1KeyDown(int tecla) {
    if (tecla != Qt::Key_F3 || BtnAlterar->isEnabled()) return;
    TFrmTipoEntidade picker(this);
    picker.abreEm(QStringLiteral("CODIGO"), dm_.CdsEntidade.valor(QStringLiteral("TIPO_TCE")));
    if (ExecutaModal(picker) != QDialog::Accepted) return;
    if (dm_.CdsEntidade.estado() == EstadoDataset::Navegacao) dm_.CdsEntidade.edita();
    dm_.CdsEntidade.setValor(QStringLiteral("TIPO_TCE"), picker.CdsTemp.texto(QStringLiteral("CODIGO")));
}

void TFrmEntidade::btnokClick() {
    if (!dm_.GravaAlteracoes(dm_.CdsEntidade)) {
        dialogos_.mensagem({QStringLiteral("Erro"),
                            dm_.FalhaGravacao(QString::fromUtf8("Erro ao alterar o(s) registro(s)!!!"), dm_.CdsEntidade),
                            Icone::Erro, Dono::Aplicacao});
        return;
    }
    voltaANavegacao();
    dialogos_.mensagem({QStringLiteral("OK"), QString::fromUtf8("Registro(s) alterado(s) com sucesso!!!"),
                        Icone::Informacao, Dono::Aplicacao});
}

void TFrmEntidade::btncancelClick() {
    if (BtnAlterar->isEnabled()) {
        reject();
        return;
    }
    dm_.DescartaAlteracoes(dm_.CdsEntidade);
    voltaANavegacao();
}

void TFrmEntidade::voltaANavegacao() {
    TravaTela(*this);
    dbgrid1->setEnabled(true);
    dbgrid1->setEdicao(false);
}

}  // namespace qarpa
