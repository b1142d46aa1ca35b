#include "ui/JanelaModal.h"

#include "common/Dialogos.h"
#include "ui/GradeDados.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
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
    botao->setFocusPolicy(Qt::TabFocus);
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

void JanelaModal::defineEdicao(QPushButton* confirma, QPushButton* cancela, Dialogos& dialogos) {
    confirma_ = confirma;
    cancela_ = cancela;
    dialogos_ = &dialogos;
}

bool JanelaModal::encerraEdicoes() {
    for (GradeDados* grade : findChildren<GradeDados*>())
        if (!grade->encerraEdicao()) return false;
    return true;
}

void JanelaModal::descartaEdicoes() {
    for (GradeDados* grade : findChildren<GradeDados*>()) grade->descartaEdicao();
}

// The window fits the screen it opens on (a 1024 x 768 one among them).
void JanelaModal::showEvent(QShowEvent* evento) {
    FormShow();
    if (const QScreen* tela = screen()) {
        const QSize cabe = tela->availableGeometry().size() - QSize(16, 48);
        if (width() > cabe.width() || height() > cabe.height()) resize(size().boundedTo(cabe));
    }
    QDialog::showEvent(evento);
}

void JanelaModal::closeEvent(QCloseEvent* evento) {
    if (confirma_ && confirma_->isEnabled()) {
        if (dialogos_->confirma(QString::fromUtf8("Atenção"), QString::fromUtf8("Gravar as alterações antes de fechar?"))) {
            confirma_->click();
            if (confirma_->isEnabled()) {  // refused: the window stays, editing
                evento->ignore();
                return;
            }
        } else {
            cancela_->click();
        }
    }
    QDialog::closeEvent(evento);
}

void JanelaModal::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier && botaoEsc_) {
        if (botaoEsc_->isEnabled()) botaoEsc_->click();
        return;
    }
    QDialog::keyPressEvent(evento);
}

}  // namespace qarpa
