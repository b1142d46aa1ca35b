/*
 * Replaces the modal loop with a script. Each dialog the module shows is recorded by object name
 * and handed to the next queued step. If the step leaves the dialog open, it is rejected. The
 * dialog's result becomes the value the modal call returns.
 */
#include "ui/ModaisRoteirizados.h"

#include <QDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace qarpa::teste {

namespace {

void Clica(QDialog& janela, const char* nome) {
    auto* botao = janela.findChild<QPushButton*>(QString::fromLatin1(nome));
    QVERIFY2(botao, nome);
    QTest::mouseClick(botao, Qt::LeftButton);
}

}  // namespace

ModaisRoteirizados::ModaisRoteirizados() { DefineExecutorModal(this); }

ModaisRoteirizados::~ModaisRoteirizados() { DefineExecutorModal(nullptr); }

int ModaisRoteirizados::executa(QDialog& janela) {
    // Rejected is preset, so a step that closes the window without accepting it, or leaves it
    // open, yields Rejected.
    janela.setResult(QDialog::Rejected);
    janela.show();
    abertas << janela.objectName();
    if (passos_.empty()) {
        inesperadas << janela.objectName();
    } else {
        // The step is popped before it runs, so it may queue further steps for windows it opens
        // itself.
        const Passo passo = std::move(passos_.front());
        passos_.pop_front();
        passo(janela);
    }
    if (janela.isVisible()) janela.reject();
    return janela.result();
}

ModaisRoteirizados::Passo EscolheLinha(int linha) {
    return [linha](QDialog& janela) {
        auto* grade = janela.findChild<QTableView*>(QStringLiteral("dbgrid1"));
        QVERIFY(grade);
        QVERIFY2(linha < grade->model()->rowCount(), "no such row in the picker");
        grade->setCurrentIndex(grade->model()->index(linha, 0));
        Clica(janela, "btnok");
    };
}

ModaisRoteirizados::Passo Cancela() {
    return [](QDialog& janela) { Clica(janela, "btncancel"); };
}

}  // namespace qarpa::teste
