/*
 * Builds a picker dialog. The constructor makes the two buttons, the derived window hands in its
 * grid through colocaGrade, abreEm stores a field and a value, and each show moves the grid's
 * dataset to that value and gives the grid the focus.
 */
#include "ui/JanelaEscolha.h"

#include "ui/GradeDados.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qarpa {

JanelaEscolha::JanelaEscolha(const QString& titulo, QWidget* parent) : JanelaModal(titulo, parent) {
    btnok = criaBotao(QStringLiteral("btnok"), QStringLiteral("&Confirmar"));
    btncancel = criaBotao(QStringLiteral("btncancel"), QStringLiteral("Cancela&r"));
    defineBotaoEsc(btncancel);
    btnok->setDefault(true);  // Enter in the grid, which passes it on
    // Both handlers go through ligaBotoes, so Confirmar first ends any open cell editor before
    // accept runs.
    ligaBotoes(btnok, [this] { accept(); }, btncancel, [this] { reject(); });
}

void JanelaEscolha::abreEm(const QString& campo, const Valor& valor) {
    campoInicial_ = campo;
    valorInicial_ = valor;
}

void JanelaEscolha::showEvent(QShowEvent* evento) {
    JanelaModal::showEvent(evento);
    // Showing the window before colocaGrade has been called skips both the search and the focus.
    if (!dbgrid1) return;
    // When valorInicial_ tests false, no search is made and the current row stays.
    if (valorInicial_) dbgrid1->dataset().localiza(campoInicial_, {valorInicial_});
    dbgrid1->setFocus();
}

void JanelaEscolha::colocaGrade(GradeDados* grade) {
    dbgrid1 = grade;
    dbgrid1->setObjectName(QStringLiteral("dbgrid1"));
    corpo()->addWidget(dbgrid1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnok);
    botoes->addWidget(btncancel);
    corpo()->addLayout(botoes);
}

}  // namespace qarpa
