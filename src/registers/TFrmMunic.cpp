#include "registers/TFrmMunic.h"

#include "data/BaseDados.h"
#include "ui/CamposVinculados.h"
#include "ui/TravaTela.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qarpa {

TFrmMunic::TFrmMunic(TDM& dm, Dialogos& dialogos, QWidget* parent)
    : JanelaModal(QString::fromUtf8("Código do Município"), parent), dm_(dm), dialogos_(dialogos) {
    setObjectName(QStringLiteral("FrmMunic"));
    resize(420, 170);

    BtnAltera = criaBotao(QStringLiteral("BtnAltera"), QStringLiteral("&Alterar"));
    DBEdit1 = new QLineEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setMaximumWidth(120);
    vinculos_ = new CamposVinculados(dm_.CdsCliente, {{DBEdit1, QStringLiteral("COD_MUNIC")}}, this);
    MoveFocoComSetas(DBEdit1);
    btnok = criaBotao(QStringLiteral("btnok"), QStringLiteral("&Confirmar"));
    btncancel = criaBotao(QStringLiteral("btncancel"), QStringLiteral("Cancela&r"));
    connect(BtnAltera, &QPushButton::clicked, this, &TFrmMunic::BtnAlteraClick);

    auto* campo = new QFormLayout;
    campo->addRow(QString::fromUtf8("Código do Município:"), DBEdit1);
    corpo()->addLayout(campo);
    corpo()->addStretch(1);
    BtnSair = colocaBotoes({BtnAltera, btnok, btncancel});
    QWidget* ordem[] = {BtnAltera, DBEdit1, btnok, btncancel, BtnSair};
    for (int i = 1; i < 5; ++i) setTabOrder(ordem[i - 1], ordem[i]);
    defineEdicao(btnok, [this] { btnokClick(); }, btncancel, [this] { btncancelClick(); }, dialogos_);
}

void TFrmMunic::FormShow() {
    setWindowTitle(TDM::CaptionForm());
    TravaTela(*this);
    dm_.CdsCliente.Close();
    dm_.CdsCliente.Open();
}

void TFrmMunic::BtnAlteraClick() {
    if (dm_.CdsCliente.vazio()) {
        dialogos_.mensagem({QString::fromUtf8("Informação"), QString::fromUtf8("Não existem registros para alterar!!!"),
                            Icone::Informacao, Dono::Aplicacao});
        return;
    }
    LiberaTela(*this);
    dm_.CdsCliente.edita();
    DBEdit1->setFocus();
}

void TFrmMunic::btnokClick() {
    if (!dm_.GravaAlteracoes(dm_.CdsCliente)) {
        dialogos_.mensagem(
            {QStringLiteral("Erro"), dm_.FalhaGravacao(QString::fromUtf8("Erro ao alterar o registro!!!"), dm_.CdsCliente),
             Icone::Erro, Dono::Aplicacao});
        return;
    }
    TravaTela(*this);
    dialogos_.mensagem({QStringLiteral("OK"), QString::fromUtf8("Registro alterado com sucesso!!!"), Icone::Informacao,
                        Dono::Aplicacao});
}

void TFrmMunic::btncancelClick() {
    if (BtnAltera->isEnabled()) {
        reject();
        return;
    }
    dm_.DescartaAlteracoes(dm_.CdsCliente);
    TravaTela(*this);
}

}  // namespace qarpa
