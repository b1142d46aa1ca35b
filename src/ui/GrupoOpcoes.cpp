/*
 * Lays out one radio button per option in a single row; each button's id in the QButtonGroup is
 * its index in opcoes_, and valor() and setValor() both map between buttons and values through
 * that index. alterado fires whenever a button becomes checked.
 */
#include "ui/GrupoOpcoes.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

namespace qarpa {

GrupoOpcoes::GrupoOpcoes(const QString& titulo, std::vector<Opcao> opcoes, QWidget* parent)
    : QGroupBox(titulo, parent), opcoes_(std::move(opcoes)), botoes_(new QButtonGroup(this)) {
    auto* linha = new QHBoxLayout(this);
    for (int i = 0; i < int(opcoes_.size()); ++i) {
        auto* item = new QRadioButton(opcoes_[size_t(i)].texto, this);
        linha->addWidget(item);
        // The id is the vector index, so valor() can index opcoes_ directly without searching.
        botoes_->addButton(item, i);
    }
    connect(botoes_, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
        // idToggled fires for the button turned off and for the one turned on; only the turned-on
        // one emits, so a single change emits alterado once.
        if (marcado) emit alterado();
    });
}

QString GrupoOpcoes::valor() const {
    const int marcado = botoes_->checkedId();
    // checkedId is -1 when nothing is checked, which returns an empty string.
    return marcado < 0 ? QString() : opcoes_[size_t(marcado)].valor;
}

void GrupoOpcoes::setValor(const QString& valor) {
    for (int i = 0; i < int(opcoes_.size()); ++i)
        if (opcoes_[size_t(i)].valor == valor.trimmed()) {
            botoes_->button(i)->setChecked(true);
            return;
        }
    // An exclusive group keeps one item checked; clearing it takes a pause of exclusivity.
    botoes_->setExclusive(false);
    for (QAbstractButton* item : botoes_->buttons()) item->setChecked(false);
    botoes_->setExclusive(true);
}

}  // namespace qarpa
