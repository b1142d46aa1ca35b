#pragma once
// "Configurações de Entidades": the court code (typed into the grid) and the
// court entity type (F3, the picker TFrmTipoEntidade) of every entity, kept
// in the data module's CdsEntidade and saved in one transaction.
#include "common/Dialogos.h"
#include "ui/JanelaModal.h"

#include <optional>

class QPushButton;

namespace qarpa {

class GradeDados;
class TDM;

class TFrmEntidade : public JanelaModal {
    Q_OBJECT
public:
    TFrmEntidade(TDM& dm, Dialogos& dialogos, QWidget* parent = nullptr);

    // Before showing: the grid opens on that entity (the one a pre-check
    // line names); an entity not in the register leaves it on the first row.
    void posicionaEntidade(int empresa);

    void FormShow() override;
    void BtnAlterarClick();
    void btnokClick();
    void btncancelClick();
    void dbgrid1KeyDown(int tecla);

private:
    void voltaANavegacao();

    TDM& dm_;
    Dialogos& dialogos_;
    std::optional<int> entidade_;
    GradeDados* dbgrid1;
    QPushButton* BtnAlterar;
    QPushButton* btnok;
    QPushButton* btncancel;
    QPushButton* BtnSair;
};

}  // namespace qarpa
