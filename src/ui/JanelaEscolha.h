#pragma once
// Base of the pickers and lookups: a read-only grid "dbgrid1" over the
// window's own dataset, and under it btnok "&Confirmar" (result Accepted,
// also Enter) and btncancel "Cancela&r" (result Rejected, also Esc). The
// grid has the focus when the window opens, on the row of the value the
// caller holds now (abreEm). The caller shows the window with ExecutaModal
// and reads the dataset's current row after Accepted.
#include "data/dataset/DefCampo.h"
#include "ui/JanelaModal.h"

namespace qarpa {

class GradeDados;

class JanelaEscolha : public JanelaModal {
    Q_OBJECT
public:
    explicit JanelaEscolha(const QString& titulo, QWidget* parent = nullptr);

    // The row whose `campo` holds `valor` is current when the window opens
    // (the first row when none does).
    void abreEm(const QString& campo, const Valor& valor);

protected:
    void showEvent(QShowEvent* evento) override;

    // Names the grid dbgrid1 and lays it out above the two buttons; the
    // derived window builds it once its dataset exists.
    void colocaGrade(GradeDados* grade);

    GradeDados* dbgrid1 = nullptr;
    QPushButton* btnok;
    QPushButton* btncancel;

private:
    QString campoInicial_;
    Valor valorInicial_;
};

}  // namespace qarpa
