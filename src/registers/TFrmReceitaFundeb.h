#pragma once
// The FUNDEB revenue correlation "Classificação de Receitas do Fundeb": each
// deduction row gets a court revenue code through the picker (F2 while
// editing).
#include "data/DatasetCliente.h"
#include "ui/JanelaModal.h"

class QPushButton;

namespace qarpa {

class GradeDados;
class TDM;

class TFrmReceitaFundeb : public JanelaModal {
    Q_OBJECT
public:
    explicit TFrmReceitaFundeb(TDM& dm, QWidget* parent = nullptr);
    ~TFrmReceitaFundeb() override;

    DatasetCliente CdsReceitaFundeb;
    DatasetCliente CdsNomeRec;

    void FormShow() override;
    void BtnAlterarClick();
    void btnokClick();
    void btncancelClick();
    // F2 in the grid; ignored unless editing.
    void AbreReceitas();

private:
    void navega();
    QString nomeDaReceita(int linha) const;

    TDM& dm_;
    GradeDados* dbgrid1;
    QPushButton* BtnAlterar;
    QPushButton* btnok;
    QPushButton* btncancel;
    QPushButton* BtnSair;
};

}  // namespace qarpa
