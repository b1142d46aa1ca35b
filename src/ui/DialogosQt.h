#pragma once
// The dialog seam shown with real widgets: QMessageBox and QFileDialog.
#include "common/Dialogos.h"

namespace qarpa {

class DialogosQt : public Dialogos {
public:
    void mensagem(const CaixaMensagem& caixa) override;
    // Yes and No, No being the default button.
    bool confirma(const QString& titulo, const QString& texto) override;
    std::optional<QString> escolhePasta(const QString& titulo, const QString& pastaInicial) override;
};

}  // namespace qarpa
