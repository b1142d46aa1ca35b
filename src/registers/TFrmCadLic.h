#pragma once
// The tender register "Licitações": every tender with the two court numbers
// (process and tender code) that the user types and confirms.
#include "data/DatasetCliente.h"
#include "ui/JanelaModal.h"

class QPlainTextEdit;
class QPushButton;

namespace qarpa {

class GradeDados;
class TDM;
class TfrmAppException;

class TFrmCadLic : public JanelaModal {
    Q_OBJECT
public:
    TFrmCadLic(TDM& dm, TfrmAppException& tratador, QWidget* parent = nullptr);
    ~TFrmCadLic() override;

    DatasetCliente CdsLicit;

    void FormShow() override;
    void BtnAlterarClick();
    void btnokClick();
    void btncancelClick();

private:
    void voltaANavegar();
    void ordenaPelaColuna(int coluna);
    void mostraObservacoes();

    TDM& dm_;
    TfrmAppException& tratador_;
    GradeDados* dbgrid1;
    QPlainTextEdit* DBMemo1;
    QPushButton* BtnAlterar;
    QPushButton* btnok;
    QPushButton* btncancel;
    QPushButton* BtnSair;
};

}  // namespace qarpa
