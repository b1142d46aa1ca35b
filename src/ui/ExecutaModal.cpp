/*
 * Holds one global executor pointer. ExecutaModal hands the window to it when one is set, and
 * calls QDialog::exec otherwise.
 */
#include "ui/ExecutaModal.h"

#include <QDialog>

namespace qarpa {

namespace {

ExecutorModal* executorInstalado = nullptr;

}  // namespace

int ExecutaModal(QDialog& janela) {
    return executorInstalado ? executorInstalado->executa(janela) : janela.exec();
}

void DefineExecutorModal(ExecutorModal* executor) { executorInstalado = executor; }

}  // namespace qarpa
