/*
 * Provides the shell shared by modal windows: a title band above a body layout, helpers that
 * create buttons, and central handling of Esc and close. ligaBotoes wraps the confirm and cancel
 * handlers so that the cell editors of every GradeDados child are ended or dropped first.
 * defineEdicao also records those buttons and the Dialogos instance, which closeEvent and teclaEsc
 * read to choose between saving, cancelling and a plain reject. Esc reaches teclaEsc either
 * through keyPressEvent or through the event filter installed on the children at the first show.
 */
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
    // Zero outer margins and spacing let the title band span the full width; corpo_ carries its
    // own margins instead.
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
    // With autoDefault off, a button does not become the default when it gains focus, so Enter
    // reaches only a button that was explicitly set as default.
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
    // BtnSair rejects directly, without going through teclaEsc, so a click on it never asks
    // whether to save.
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    return sair;
}

void JanelaModal::defineEdicao(QPushButton* confirma, std::function<void()> confirmar, QPushButton* cancela,
                               std::function<void()> cancelar, Dialogos& dialogos) {
    ligaBotoes(confirma, std::move(confirmar), cancela, std::move(cancelar));
    confirma_ = confirma;
    cancela_ = cancela;
    dialogos_ = &dialogos;
}

void JanelaModal::ligaBotoes(QPushButton* confirma, std::function<void()> confirmar, QPushButton* cancela,
                             std::function<void()> cancelar) {
    connect(confirma, &QPushButton::clicked, this, [this, confirmar = std::move(confirmar)] {
        // When a grid refuses its text, confirmar is skipped and the window stays in its editing
        // state.
        if (encerraEdicoes()) confirmar();
    });
    connect(cancela, &QPushButton::clicked, this, [this, cancelar = std::move(cancelar)] {
        // Editors are dropped before the handler runs, so cancelar never sees pending cell text.
        descartaEdicoes();
        cancelar();
    });
}

bool JanelaModal::encerraEdicoes() {
    // The loop stops at the first grid that refuses; grids after it keep their open editors.
    for (GradeDados* grade : findChildren<GradeDados*>())
        if (!grade->encerraEdicao()) return false;
    return true;
}

void JanelaModal::descartaEdicoes() {
    for (GradeDados* grade : findChildren<GradeDados*>()) grade->descartaEdicao();
}

// The window fits the screen it opens on (a 1024 x 768 one among them).
void JanelaModal::showEvent(QShowEvent* evento) {
    // Esc is seen before the controls' own handling: a bound edit's mapper
    // would otherwise take it to revert the one field.
    if (!escVigiado_) {
        // The filter is installed once, on the widgets that exist at the first show; children
        // created later get no filter.
        escVigiado_ = true;
        for (QWidget* controle : findChildren<QWidget*>()) controle->installEventFilter(this);
    }
    // FormShow runs before the size fitting and before QDialog shows the window.
    FormShow();
    if (const QScreen* tela = screen()) {
        // For example, an available area of 1024 x 728 gives a limit of 1008 x 680, so a 900 x 700
        // window becomes 900 x 680: only the side that is too large is cut.
        const QSize cabe = tela->availableGeometry().size() - QSize(16, 48);
        if (width() > cabe.width() || height() > cabe.height()) resize(size().boundedTo(cabe));
    }
    QDialog::showEvent(evento);
}

void JanelaModal::closeEvent(QCloseEvent* evento) {
    if (confirma_ && confirma_->isEnabled()) {
        // Yes clicks confirma_, whose handler runs synchronously inside click().
        if (dialogos_->confirma(QString::fromUtf8("Atenção"), QString::fromUtf8("Gravar as alterações antes de fechar?"))) {
            confirma_->click();
            // A save that went through is expected to leave confirma_ disabled; if it is still
            // enabled, the close is cancelled.
            if (confirma_->isEnabled()) {  // refused: the window stays, editing
                evento->ignore();
                return;
            }
        } else {
            // No cancels the edit, and the close then goes ahead.
            cancela_->click();
        }
    }
    QDialog::closeEvent(evento);
}

namespace {

bool EhEsc(const QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return false;
    const auto* tecla = static_cast<const QKeyEvent*>(evento);
    // Only a bare Esc counts; Esc with Shift or any other modifier passes on.
    return tecla->key() == Qt::Key_Escape && tecla->modifiers() == Qt::NoModifier;
}

}  // namespace

void JanelaModal::keyPressEvent(QKeyEvent* evento) {
    if (EhEsc(evento)) {
        // Handling Esc here keeps QDialog's own reject on Esc from skipping the editing check.
        teclaEsc();
        return;
    }
    QDialog::keyPressEvent(evento);
}

// Controls of the window itself only: a list or calendar dropped down is a
// window of its own, and Esc closes it.
bool JanelaModal::eventFilter(QObject* objeto, QEvent* evento) {
    if (!EhEsc(evento) || !objeto->isWidgetType() || static_cast<QWidget*>(objeto)->window() != this) return false;
    teclaEsc();
    // Returning true consumes the key, so the control never receives it.
    return true;
}

void JanelaModal::teclaEsc() {
    if (confirma_ && confirma_->isEnabled()) {
        // While editing, Esc only cancels. If cancela_ is disabled nothing happens, and this
        // branch never closes the window.
        if (cancela_->isEnabled()) cancela_->click();
    } else if (!botaoEsc_) {
        reject();
    } else if (botaoEsc_->isEnabled()) {
        botaoEsc_->click();
    }
}

}  // namespace qarpa
