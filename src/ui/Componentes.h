#pragma once
// Small widgets the module's windows share: the bold title panel, a named
// push button, and the take-down of grids before their datasets.
#include <QString>

class QDialog;
class QLabel;
class QPushButton;

namespace qarpa {

QLabel* PainelTitulo(const QString& nome, const QString& texto);
// A button that Enter in the window does not press unless it has the focus.
QPushButton* Botao(const QString& nome, const QString& texto);

// For the destructor of a window whose grids show datasets it holds as
// members: those die before the base class hides and frees the widgets, and
// a grid being hidden still reads its model. Takes the models off the grids
// while the datasets are alive.
void DesmontaAntesDosDados(QDialog& janela);

}  // namespace qarpa
