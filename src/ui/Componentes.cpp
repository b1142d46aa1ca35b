/*
 * Builds the shared widgets and takes grids down before their data. PainelTitulo and Botao each
 * return a new widget with no parent, carrying the given object name. DesmontaAntesDosDados clears
 * the model of every table view under a dialog.
 */
#include "ui/Componentes.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace qarpa {

QLabel* PainelTitulo(const QString& nome, const QString& texto) {
    auto* painel = new QLabel(texto);
    painel->setObjectName(nome);
    painel->setAutoFillBackground(true);
    painel->setFrameShape(QFrame::StyledPanel);
    QFont fonte = painel->font();
    fonte.setBold(true);
    painel->setFont(fonte);
    return painel;
}

QPushButton* Botao(const QString& nome, const QString& texto) {
    auto* botao = new QPushButton(texto);
    botao->setObjectName(nome);
    // With autoDefault off, the button does not become the window's default button when it takes
    // the focus.
    botao->setAutoDefault(false);
    return botao;
}

void DesmontaAntesDosDados(QDialog& janela) {
    // findChildren searches the whole widget tree, so grids nested in panels or tabs lose their
    // models too.
    for (QTableView* grade : janela.findChildren<QTableView*>()) grade->setModel(nullptr);
}

}  // namespace qarpa
