#pragma once
// The one way the module shows its own windows modally (register windows,
// pickers, the entity lookup): ExecutaModal runs QDialog::exec unless an
// executor is installed. Window tests install one that scripts the user
// ("pick row N", "cancel") through the real widgets, and the screenshot tool
// one that photographs the window while it is open.
class QDialog;

namespace qarpa {

class ExecutorModal {
public:
    virtual ~ExecutorModal() = default;
    // Shows the window, lets the user act, and returns its result code
    // (QDialog::Accepted, QDialog::Rejected) once it is closed.
    virtual int executa(QDialog& janela) = 0;
};

// Shows the window modally and returns its result code.
int ExecutaModal(QDialog& janela);

// Installs the executor of every later ExecutaModal; nullptr restores exec().
// The caller keeps it alive while it is installed.
void DefineExecutorModal(ExecutorModal* executor);

}  // namespace qarpa
