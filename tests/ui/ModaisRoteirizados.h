#pragma once
// The modal-window seam of the window tests: while it exists, every window
// that the module shows modally takes the next scripted step, which acts on
// the real window (shown, not run in a nested event loop) and leaves it
// closed or lets the seam close it with Cancel. A window without a step is
// recorded as unexpected and cancelled.
#include "ui/ExecutaModal.h"

#include <QStringList>
#include <deque>
#include <functional>

class QDialog;

namespace qarpa::teste {

class ModaisRoteirizados : public ExecutorModal {
public:
    using Passo = std::function<void(QDialog&)>;

    ModaisRoteirizados();   // installs itself
    ~ModaisRoteirizados() override;  // restores the real modal loop

    void proximo(Passo passo) { passos_.push_back(std::move(passo)); }

    QStringList abertas;      // object names of the windows shown, in order
    QStringList inesperadas;  // those that found no step

    int executa(QDialog& janela) override;

private:
    std::deque<Passo> passos_;
};

// Makes row `linha` of the window's grid dbgrid1 current, then clicks btnok.
ModaisRoteirizados::Passo EscolheLinha(int linha);
// Clicks the window's btncancel.
ModaisRoteirizados::Passo Cancela();

}  // namespace qarpa::teste
