#pragma once
// Small widgets the module's windows share: the bold title panel and a
// named push button.
#include <QString>

class QBoxLayout;
class QDialog;
class QLabel;
class QPushButton;

namespace qarpa {

QLabel* PainelTitulo(const QString& nome, const QString& texto);
// A button that Enter in the window does not press unless it has the focus.
QPushButton* Botao(const QString& nome, const QString& texto);

// The button row of a register window that alters a list in place; "Sair
// (Esc)" closes the dialog (modal result Cancel).
struct BotoesAlteracao {
    QPushButton* BtnAlterar;
    QPushButton* btnok;
    QPushButton* btncancel;
    QPushButton* BtnSair;
};
BotoesAlteracao LinhaBotoesAlteracao(QDialog& janela, QBoxLayout& layout);

// For the destructor of a window whose grids show datasets it holds as
// members: those die before the base class hides and frees the widgets, and
// a grid being hidden still reads its model. Takes the models off the grids
// while the datasets are alive.
void DesmontaAntesDosDados(QDialog& janela);

}  // namespace qarpa
