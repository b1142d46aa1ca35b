#pragma once
// Single-field data-aware edits: each bound control shows its field of the
// dataset's current row (a QDataWidgetMapper over a ModeloDataset, through
// the control's user property: a QLineEdit's text, a QCheckBox's state...),
// and what the user typed is written to the field when the row is posted or
// left, so that a refused text (letters in an integer field) stops the post
// with the dataset layer's own error; an edit with no validator of its own
// takes, while the user types, only what its field can store
// (LimitaAoCampo). Binding marks each control with the
// property "campo", which makes it a data-aware control for TravaTela.
//
// One binding per dataset: it takes the dataset's hook
// Dataset::setAtualizaRegistro while it exists.
#include "data/dataset/modelo/ModeloDataset.h"

#include <QDataWidgetMapper>
#include <QPointer>

namespace qarpa {

struct CampoVinculado {
    QWidget* controle;
    QString campo;
};

class CamposVinculados : public QObject {
    Q_OBJECT
public:
    CamposVinculados(Dataset& dataset, std::vector<CampoVinculado> campos, QObject* parent = nullptr);
    ~CamposVinculados() override;

    // Writes every control whose value differs from its field into the row
    // being edited; throws the dataset's error for a refused value. The
    // dataset calls it before each post and before leaving an edited row.
    void gravaNoRegistro();

private:
    void mostra();
    void limitaEdits();

    QPointer<Dataset> dataset_;  // a window's own dataset may go before its controls
    std::vector<CampoVinculado> campos_;
    ModeloDataset* modelo_;
    QDataWidgetMapper* mapeador_;
    bool limitados_ = false;
};

// Enter and Down move the focus to the next control, Up to the previous one.
void MoveFocoComSetas(QWidget* controle);

}  // namespace qarpa
