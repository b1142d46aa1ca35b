#pragma once
// Base of the pickers and lookups: a read-only grid "dbgrid1" over the
// window's own dataset, and under it btnok "&Confirmar" (result Accepted,
// also Enter) and btncancel "Cancela&r" (result Rejected, also Esc). The
// grid has the focus when the window opens. The caller shows the window
// with ExecutaModal and reads the dataset's current row after Accepted.
#include "ui/JanelaModal.h"

namespace qarpa {

class GradeDados;

class JanelaEscolha : public JanelaModal {
    Q_OBJECT
public:
    explicit JanelaEscolha(const QString& titulo, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* evento) override;

    // Names the grid dbgrid1 and lays it out above the two buttons; the
    // derived window builds it once its dataset exists.
    void colocaGrade(GradeDados* grade);

    GradeDados* dbgrid1 = nullptr;
    QPushButton* btnok;
    QPushButton* btncancel;
};

}  // namespace qarpa
