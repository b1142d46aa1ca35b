#pragma once
// The persons register "Ordenadores e Contadores": the expense authorisers
// and accountants with their personal data; opens the terms window.
#include "data/DatasetCliente.h"
#include "ui/JanelaModal.h"

#include <functional>

class QLineEdit;
class QPushButton;

namespace qarpa {

class GradeDados;
class GrupoOpcoes;
class TDM;
class TFrmRelaciona;

class TFrmCargos : public JanelaModal {
    Q_OBJECT
public:
    explicit TFrmCargos(TDM& dm, QWidget* parent = nullptr);
    ~TFrmCargos() override;

    DatasetCliente CdsCargos;

    // Runs on the terms window before it opens (the register that a
    // pre-check line asked for presets its entity and period there).
    std::function<void(TFrmRelaciona&)> preparaRelaciona;

    void FormShow() override;
    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnExcluirClick();
    void btnrelacionaClick();
    void BtnOkClick();
    void BtnCancelClick();

private:
    QWidget* montaEdits();
    void montaBotoes();
    void navega();
    void edita();
    void reabre(const QString& cpf, const QString& nome);
    void recusa(const char* texto, QWidget* foco);

    TDM& dm_;
    GradeDados* DBGrid1;
    GrupoOpcoes* rb;
    QLineEdit* EdtCPF = nullptr;
    QLineEdit* EdtNome = nullptr;
    QPushButton* BtnIncluir;
    QPushButton* BtnAlterar;
    QPushButton* BtnExcluir;
    QPushButton* btnrelaciona;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;
    QPushButton* BtnSair;
};

}  // namespace qarpa
