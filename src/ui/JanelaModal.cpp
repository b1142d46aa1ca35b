#include "ui/JanelaModal.h"

#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qarpa {

JanelaModal::JanelaModal(const QString& titulo, QWidget* parent) : QDialog(parent) {
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* painel = new QLabel(titulo, this);
    painel->setObjectName(QStringLiteral("PainelTitulo"));
    painel->setFont(QFont(QStringLiteral("Tahoma"), 12, QFont::Bold));
    painel->setFixedHeight(36);
    painel->setContentsMargins(12, 0, 12, 0);
    painel->setStyleSheet(QStringLiteral("#PainelTitulo { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                         "stop:0 #1f3b5c, stop:1 #4f7fae); color: white; }"));
    layout->addWidget(painel);
    corpo_ = new QVBoxLayout;
    corpo_->setContentsMargins(8, 8, 8, 8);
    corpo_->setSpacing(6);
    layout->addLayout(corpo_, 1);
}

QPushButton* JanelaModal::criaBotao(const QString& nome, const QString& caption) {
    auto* botao = new QPushButton(caption, this);
    botao->setObjectName(nome);
    botao->setAutoDefault(false);
    botao->setMinimumWidth(96);
    return botao;
}

QPushButton* JanelaModal::colocaBotoes(std::initializer_list<QPushButton*> botoes) {
    auto* linha = new QHBoxLayout;
    for (QPushButton* botao : botoes) linha->addWidget(botao);
    linha->addStretch(1);
    QPushButton* sair = criaBotao(QStringLiteral("BtnSair"), QStringLiteral("Sair (Esc)"));
    linha->addWidget(sair);
    corpo_->addLayout(linha);
    defineBotaoEsc(sair);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    return sair;
}

void JanelaModal::showEvent(QShowEvent* evento) {
    FormShow();
    QDialog::showEvent(evento);
}

void JanelaModal::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier && botaoEsc_) {
        if (botaoEsc_->isEnabled()) botaoEsc_->click();
        return;
    }
    QDialog::keyPressEvent(evento);
}

}  // namespace qarpa
