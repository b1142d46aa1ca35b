#pragma once
// The tender register "Licitações": every tender with the two court numbers
// (process and tender code) that the user types and confirms.
#include "data/DatasetCliente.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace qarpa {

class ModeloDataset;
class TDM;
class TfrmAppException;

class TFrmCadLic : public QDialog {
    Q_OBJECT
public:
    TFrmCadLic(TDM& dm, TfrmAppException& tratador, QWidget* parent = nullptr);
    ~TFrmCadLic() override;

    DatasetCliente CdsLicit;

    void FormShow();
    void BtnAlterarClick();
    void btnokClick();
    void btncancelClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void montaTela();
    void voltaANavegar();
    void ordenaPelaColuna(int coluna);
    void mostraObservacoes();

    TDM& dm_;
    TfrmAppException& tratador_;
    ModeloDataset* modelo_;
    QTableView* dbgrid1;
    QPlainTextEdit* DBMemo1;
    QPushButton* BtnAlterar;
    QPushButton* btnok;
    QPushButton* btncancel;
    QPushButton* BtnSair;
};

}  // namespace qarpa
