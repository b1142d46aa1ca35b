#pragma once
// The persons register "Ordenadores e Contadores": the expense authorisers
// and accountants with their personal data; opens the terms window.
#include "data/DatasetCliente.h"

#include <QDialog>
#include <functional>

class QButtonGroup;
class QDataWidgetMapper;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qarpa {

class EditData;
class ModeloDataset;
class TDM;
class TFrmRelaciona;

class TFrmCargos : public QDialog {
    Q_OBJECT
public:
    explicit TFrmCargos(TDM& dm, QWidget* parent = nullptr);
    ~TFrmCargos() override;

    DatasetCliente CdsCargos;

    // Runs on the terms window before it opens (the register that a
    // pre-check line asked for presets its entity and period there).
    std::function<void(TFrmRelaciona&)> preparaRelaciona;

    void FormShow();
    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnExcluirClick();
    void btnrelacionaClick();
    void BtnOkClick();
    void BtnCancelClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void montaTela();
    QWidget* montaEdits();
    QLineEdit* edit(const QString& nome, int tamanho);
    void defineEdicao(bool editando);
    void mostraAtual();
    void reabre(const QString& cpf, const QString& nome);
    void recusa(const char* texto, QWidget* foco);

    TDM& dm_;
    ModeloDataset* modeloGrade_;
    ModeloDataset* modeloCampos_;
    QDataWidgetMapper* ligacoes_;
    QTableView* DBGrid1;
    QGroupBox* rb;
    QButtonGroup* tipos_;
    QLineEdit* EdtCPF = nullptr;
    QLineEdit* EdtNome = nullptr;
    QLineEdit* EdtUF = nullptr;
    QLineEdit* EdtCep = nullptr;
    EditData* EdtDataEmissao = nullptr;
    QList<QWidget*> campos_;
    QPushButton* BtnIncluir;
    QPushButton* BtnAlterar;
    QPushButton* BtnExcluir;
    QPushButton* btnrelaciona;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;
    QPushButton* BtnSair;
};

}  // namespace qarpa
