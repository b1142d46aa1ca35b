#pragma once
// Base of the register windows and lookups: a modal dialog whose first row
// is the title panel (a dark band with the window's subject), with the
// windows' controls laid out below it, and the button that Esc clicks.
//
// The confirm and cancel buttons are tied to their handlers here, once:
// every confirm ends the open cell editors first (encerraEdicoes), whatever
// way it came: a click, the button's accelerator (which leaves the focus
// in the cell), Enter, or the save that closing asks for; every cancel
// drops them. The window's buttons take no focus from a click, so that a
// click on Confirmar or Cancelar does not commit the open editor on its own
// before the handler decides.
//
// Esc, as the guide has it: inside a grid's cell editor it drops what was
// typed in the cell; while the window is editing it cancels the edit
// (Cancelar); otherwise it clicks the window's Esc button.
#include <QDialog>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QPushButton;
class QVBoxLayout;

namespace qarpa {

class Dialogos;

class JanelaModal : public QDialog {
    Q_OBJECT
public:
    // titulo: the text of the title panel "PainelTitulo".
    JanelaModal(const QString& titulo, QWidget* parent = nullptr);

    // Runs each time the window is shown, before it appears: the caption and
    // the reading of the window's data.
    virtual void FormShow() {}

    // Where the window adds its controls, under the title panel.
    QVBoxLayout* corpo() const { return corpo_; }
    // A push button with its documented name and caption.
    QPushButton* criaBotao(const QString& nome, const QString& caption);
    // The bottom row of a register window: the buttons given, in order, on
    // the left and "Sair (Esc)" (BtnSair) on the right, which Esc clicks and
    // which closes the window (result Rejected). Returns BtnSair.
    QPushButton* colocaBotoes(std::initializer_list<QPushButton*> botoes);
    // Esc clicks this button while it is enabled, and does nothing otherwise;
    // a window without one closes on Esc (result Rejected), as dialogs do.
    void defineBotaoEsc(QAbstractButton* botao) { botaoEsc_ = botao; }
    // The register window's confirm and cancel, each button with its
    // handler: `confirmar` runs once the cell editors are ended, and not at
    // all when a dataset refused a text (its error is on its way to the
    // user); `cancelar` runs once they are dropped. While `confirma` is
    // enabled (the window is editing), closing the window asks whether to
    // save: Yes clicks `confirma` and closes only once the save went
    // through; No clicks `cancela` and closes.
    void defineEdicao(QPushButton* confirma, std::function<void()> confirmar, QPushButton* cancela,
                      std::function<void()> cancelar, Dialogos& dialogos);

protected:
    // The buttons of a confirm and a cancel, tied to their handlers as
    // defineEdicao ties them, without the editing state (pickers).
    void ligaBotoes(QPushButton* confirma, std::function<void()> confirmar, QPushButton* cancela,
                    std::function<void()> cancelar);

    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Ends every open cell editor of the window's grids into its dataset;
    // false when a dataset refused a text. Bound edits need nothing here:
    // they are written into their row when it is posted.
    bool encerraEdicoes();
    // Drops the text of every open cell editor.
    void descartaEdicoes();
    void teclaEsc();

    QVBoxLayout* corpo_;
    QAbstractButton* botaoEsc_ = nullptr;
    QPushButton* confirma_ = nullptr;
    QPushButton* cancela_ = nullptr;
    Dialogos* dialogos_ = nullptr;
    bool escVigiado_ = false;
};

}  // namespace qarpa
