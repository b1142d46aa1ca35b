#pragma once
// The dialog seam shown with real widgets: QMessageBox and QFileDialog.
#include "common/Dialogos.h"

#include <QPointer>
#include <QWidget>

namespace qarpa {

class DialogosQt : public Dialogos {
public:
    void mensagem(const CaixaMensagem& caixa) override;
    // Yes and No, No being the default button.
    bool confirma(const QString& titulo, const QString& texto) override;
    std::optional<QString> escolhePasta(const QString& titulo, const QString& pastaInicial) override;
    std::optional<QString> escolheArquivoGravacao(const QString& titulo, const QString& sugerido,
                                                   const QString& filtro) override;

    // The program is ending on a signal: nobody is there to answer. Open
    // dialogs are dismissed; later boxes are not shown, questions get their
    // default answer No, folder and file requests are cancelled.
    void silencia();

    // Once the main window exists it owns the boxes (a modal dialog open
    // over it owns them instead); before, the active window does.
    void defineJanelaPrincipal(QWidget* janela) { principal_ = janela; }

private:
    QWidget* dona() const;

    bool silenciado_ = false;
    QPointer<QWidget> principal_;
};

}  // namespace qarpa
