#pragma once
// "Código do Município": the court's municipality code, CADCLI.COD_MUNIC,
// edited through the data module's CdsCliente.
#include "common/Dialogos.h"
#include "ui/JanelaModal.h"

class QLineEdit;
class QPushButton;

namespace qarpa {

class CamposVinculados;
class TDM;

class TFrmMunic : public JanelaModal {
    Q_OBJECT
public:
    TFrmMunic(TDM& dm, Dialogos& dialogos, QWidget* parent = nullptr);

    void FormShow() override;
    void BtnAlteraClick();
    void btnokClick();
    void btncancelClick();

private:
    TDM& dm_;
    Dialogos& dialogos_;
    QLineEdit* DBEdit1;
    CamposVinculados* vinculos_;
    QPushButton* BtnAltera;
    QPushButton* btnok;
    QPushButton* btncancel;
    QPushButton* BtnSair;
};

}  // namespace qarpa
