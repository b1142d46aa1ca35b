/*
 * Implements the dialog interface with QMessageBox and DialogoArquivo objects built on the stack
 * and run with exec. Each request first checks the silenced flag. It then parents its window to
 * dona(), which prefers an open modal widget, then the registered main window, then the active
 * window. After silencia, no request shows a window: confirma returns false and the pickers return
 * nullopt.
 */
#include "ui/DialogosQt.h"

#include "ui/DialogoArquivo.h"
#include "ui/TextoTela.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace qarpa {

namespace {

QMessageBox::Icon IconeQt(Icone icone) {
    switch (icone) {
    case Icone::Nenhum: return QMessageBox::NoIcon;
    case Icone::Informacao: return QMessageBox::Information;
    case Icone::Aviso: return QMessageBox::Warning;
    case Icone::Erro: return QMessageBox::Critical;
    case Icone::Pergunta: return QMessageBox::Question;
    }
    // Reached only when the enum holds a value outside its named cases.
    return QMessageBox::NoIcon;
}

}  // namespace

QWidget* DialogosQt::dona() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    // The QPointer becomes null once the main window is destroyed, and the active window is used
    // again.
    return principal_ ? principal_.data() : QApplication::activeWindow();
}

void DialogosQt::silencia() {
    silenciado_ = true;
    // Rejecting each visible top-level dialog ends its exec loop with a rejection. A confirma
    // waiting on it then returns false, and a picker returns nullopt.
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (auto* dialogo = qobject_cast<QDialog*>(janela); dialogo && dialogo->isVisible()) dialogo->reject();
}

void DialogosQt::mensagem(const CaixaMensagem& caixa) {
    if (silenciado_) return;
    QMessageBox box(IconeQt(caixa.icone), caixa.titulo, TextoTela(caixa.texto), QMessageBox::Ok,
                    caixa.dono == Dono::Aplicacao ? dona() : nullptr);
    box.exec();
}

bool DialogosQt::confirma(const QString& titulo, const QString& texto) {
    if (silenciado_) return false;
    QMessageBox box(QMessageBox::Question, titulo, TextoTela(texto), QMessageBox::Yes | QMessageBox::No, dona());
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> DialogosQt::escolhePasta(const QString& titulo, const QString& pastaInicial) {
    if (silenciado_) return std::nullopt;
    DialogoArquivo dialogo(dona(), titulo);
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    dialogo.setDirectory(pastaInicial);
    // An accepted dialog with no selected path counts as a cancel.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    return dialogo.selectedFiles().constFirst();
}

std::optional<QString> DialogosQt::escolheArquivoGravacao(const QString& titulo, const QString& sugerido,
                                                      const QString& filtro) {
    if (silenciado_) return std::nullopt;
    DialogoArquivo dialogo(dona(), titulo);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilter(filtro);
    // The suggestion is split into folder and name: "/dados/rel.csv" opens in "/dados" with
    // "rel.csv" already typed.
    const QFileInfo arquivo(sugerido);
    dialogo.setDirectory(arquivo.absolutePath());
    dialogo.selectFile(arquivo.fileName());
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    return dialogo.selectedFiles().constFirst();
}

}  // namespace qarpa
