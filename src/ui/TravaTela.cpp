/*
 * Walks a window's widget tree and sets each control's enabled state, its Base colour and
 * sometimes its contents, for browse or for editing. Percorre visits each child and its subtree
 * before the next sibling. AplicaEstado picks a branch by class in a fixed order, and the walk
 * descends only when no branch matches, skipping composite controls and separate windows. The
 * dynamic properties tag and campo, read through Tag and EhLigado, refine the choice.
 */
#include "ui/TravaTela.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

namespace qarpa {

namespace {

const QColor Cinza(232, 232, 232);
const QColor TintaGrade(239, 239, 230);

QColor CorJanela() { return QApplication::palette().color(QPalette::Base); }
QColor FaceBotao() { return QApplication::palette().color(QPalette::Button); }

// A missing or non-integer property yields 0.
int Tag(const QWidget& controle) { return controle.property(PropriedadeTag).toInt(); }

void Pinta(QWidget& controle, const QColor& cor) {
    QPalette paleta = controle.palette();
    // Only the Base role changes; the rest of the control's palette stays as it was.
    paleta.setColor(QPalette::Base, cor);
    controle.setPalette(paleta);
}

void Habilita(QWidget& controle, bool edicao) {
    controle.setEnabled(edicao);
    Pinta(controle, edicao ? CorJanela() : Cinza);
}

bool EhLigado(const QWidget& controle) {
    // Radio groups carry campo but are excluded, so they fall through AplicaEstado and are walked
    // into as containers instead of being greyed as a whole.
    return controle.property(PropriedadeCampo).isValid() && !qobject_cast<const QGroupBox*>(&controle);
}

// Sets the control by the row of its class; false for widgets the table
// does not name.
bool AplicaEstado(QWidget& controle, bool edicao) {
    const int tag = Tag(controle);
    // Check boxes are tested first, so a bound check box is only enabled or disabled, with no
    // colour change.
    if (auto* caixa = qobject_cast<QCheckBox*>(&controle)) {
        caixa->setEnabled(edicao);
    } else if (EhLigado(controle) || qobject_cast<QDateTimeEdit*>(&controle)) {
        Habilita(controle, edicao);
    } else if (qobject_cast<QPlainTextEdit*>(&controle) || qobject_cast<QTextEdit*>(&controle)) {
        // Tag 99 leaves the memo untouched, yet returning true still stops the walk at it.
        if (tag == 99) return true;
        Habilita(controle, edicao);
        // Plain memos and edits are emptied in both states.
        if (auto* memo = qobject_cast<QPlainTextEdit*>(&controle)) memo->clear();
        else static_cast<QTextEdit&>(controle).clear();
    } else if (auto* edit = qobject_cast<QLineEdit*>(&controle)) {
        Habilita(controle, edicao);
        edit->clear();
    } else if (auto* combo = qobject_cast<QComboBox*>(&controle)) {
        Habilita(controle, edicao);
        // Only browse drops the selection; editing keeps the chosen item.
        if (!edicao) combo->setCurrentIndex(-1);
    } else if (qobject_cast<QToolButton*>(&controle)) {
        controle.setEnabled(edicao);
    } else if (qobject_cast<QTableView*>(&controle)) {
        const bool habilitada = tag == 2 ? edicao : !edicao;
        // For example, tag 2 in browse is disabled with the button face, while tag 55 in browse is
        // enabled with the button face, because its tint follows edicao.
        const bool tinta = tag == 2 ? edicao : (tag == 55 ? edicao : !edicao);
        controle.setEnabled(habilitada);
        Pinta(controle, tinta ? TintaGrade : FaceBotao());
    } else if (auto* botao = qobject_cast<QPushButton*>(&controle)) {
        // Names are compared upper-cased, so "btnOK" or "BtnCancel" also count.
        const QString nome = botao->objectName().toUpper();
        const bool confirmaOuCancela = nome == QLatin1String("BTNOK") || nome == QLatin1String("BTNCANCEL");
        const bool habilitado = confirmaOuCancela ? edicao : !edicao;
        // Tag 2 inverts the result: in editing, a tag-2 btnok is disabled and a tag-2 other button
        // is enabled.
        botao->setEnabled(tag == 2 ? !habilitado : habilitado);
    } else {
        // Unlisted widgets return false, so Percorre walks into them.
        return false;
    }
    return true;
}

// Controls whose children are their own parts, never register controls.
bool EhControleComposto(const QWidget& controle) {
    return qobject_cast<const QAbstractSpinBox*>(&controle) || qobject_cast<const QComboBox*>(&controle) ||
           qobject_cast<const QAbstractItemView*>(&controle) || qobject_cast<const QPlainTextEdit*>(&controle) ||
           qobject_cast<const QTextEdit*>(&controle) || qobject_cast<const QLineEdit*>(&controle);
}

void Percorre(QWidget& pai, bool edicao) {
    for (QObject* filho : pai.children()) {
        auto* controle = qobject_cast<QWidget*>(filho);
        if (!controle || controle->isWindow()) continue;  // dialogs owned by the window are windows of their own
        // A control that AplicaEstado handled is not descended into; an unhandled composite
        // control is left whole.
        if (!AplicaEstado(*controle, edicao) && !EhControleComposto(*controle)) Percorre(*controle, edicao);
    }
}

}  // namespace

void TravaTela(QWidget& janela) { Percorre(janela, false); }

void LiberaTela(QWidget& janela) { Percorre(janela, true); }

}  // namespace qarpa
