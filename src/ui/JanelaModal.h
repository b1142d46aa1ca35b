#pragma once
// Base of the register windows and lookups: a modal dialog whose first row
// is the title panel (a dark band with the window's subject), with the
// windows' controls laid out below it, and the button that Esc clicks.
#include <QDialog>

#include <initializer_list>

class QAbstractButton;
class QPushButton;
class QVBoxLayout;

namespace qarpa {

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

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QVBoxLayout* corpo_;
    QAbstractButton* botaoEsc_ = nullptr;
};

}  // namespace qarpa
