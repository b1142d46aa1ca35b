#pragma once
// The FUNDEB revenue correlation "Classificação de Receitas do Fundeb": each
// deduction row gets a court revenue code through the picker (F2 while
// editing).
#include "data/DatasetCliente.h"

#include <QDialog>
#include <functional>

class QPushButton;
class QTableView;

namespace qarpa {

class TDM;

class TFrmReceitaFundeb : public QDialog {
    Q_OBJECT
public:
    explicit TFrmReceitaFundeb(TDM& dm, QWidget* parent = nullptr);
    ~TFrmReceitaFundeb() override;

    DatasetCliente CdsReceitaFundeb;
    DatasetCliente CdsNomeRec;

    void FormShow();
    void BtnAlterarClick();
    void btnokClick();
    void btncancelClick();
    // F2 in the grid; ignored unless editing.
    void AbreReceitas();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    void defineEdicao(bool editando);

    TDM& dm_;
    QTableView* dbgrid1;
    QPushButton* BtnAlterar;
    QPushButton* btnok;
    QPushButton* btncancel;
    QPushButton* BtnSair;
};

}  // namespace qarpa
