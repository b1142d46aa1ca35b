/*
 * Builds the guide window: a row of buttons above a NavegadorGuia. The buttons drive the browser's
 * history, and the browser's backwardAvailable and forwardAvailable signals enable or disable them
 * in turn. AbreGuia looks for a guide already owned by the window, makes one if there is none, and
 * calls mostra. mostra loads the section before showing, raising and focusing the window, so it
 * opens already on that section.
 */
#include "ui/ajuda/JanelaGuia.h"

#include "ui/ajuda/NavegadorGuia.h"
#include "ui/ajuda/SecoesGuia.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qarpa {

namespace {

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setAutoDefault(false);
    return botao;
}

}  // namespace

// Qt::Window makes this a separate top-level window even though it has a parent, and the parent
// still owns it.
JanelaGuia::JanelaGuia(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("JanelaGuia"));
    // Closing it by the button, Esc or the frame destroys the guide, so the next AbreGuia creates
    // a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8("Guia do usuário - QAR/PA"));
    resize(900, 700);

    navegador_ = new NavegadorGuia(this);
    auto* sumario = Botao(this, "btnSumario", QString::fromUtf8("&Sumário"));
    auto* voltar = Botao(this, "btnVoltar", QStringLiteral("&Voltar"));
    auto* avancar = Botao(this, "btnAvancar", QString::fromUtf8("&Avançar"));
    auto* fechar = Botao(this, "btnFechar", QStringLiteral("&Fechar"));
    // Both start disabled because the history is empty; the connections below keep them in step
    // with the browser.
    voltar->setEnabled(false);
    avancar->setEnabled(false);
    connect(sumario, &QPushButton::clicked, this, [this] { navegador_->setSource(SumarioGuia()); });
    connect(voltar, &QPushButton::clicked, navegador_, &QTextBrowser::backward);
    connect(avancar, &QPushButton::clicked, navegador_, &QTextBrowser::forward);
    connect(navegador_, &QTextBrowser::backwardAvailable, voltar, &QPushButton::setEnabled);
    connect(navegador_, &QTextBrowser::forwardAvailable, avancar, &QPushButton::setEnabled);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(sumario);
    botoes->addWidget(voltar);
    botoes->addWidget(avancar);
    botoes->addStretch(1);
    botoes->addWidget(fechar);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(botoes);
    coluna->addWidget(navegador_, 1);
}

void JanelaGuia::mostra(const QUrl& secao) {
    navegador_->setSource(secao);
    show();
    raise();
    activateWindow();
    // Focus goes to the browser so the arrow and page keys scroll the page at once.
    navegador_->setFocus();
}

JanelaGuia* AbreGuia(QWidget* janela, const QUrl& secao) {
    // Only direct children are searched, so the reused guide is the one owned by this exact
    // window; with no window, a new guide without an owner is made on every call.
    auto* guia = janela ? janela->findChild<JanelaGuia*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!guia) guia = new JanelaGuia(janela);
    guia->mostra(secao);
    return guia;
}

}  // namespace qarpa
