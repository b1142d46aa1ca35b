#include "ui/DialogosQt.h"

#include "ui/TextoTela.h"

#include <QApplication>
#include <QFileDialog>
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
    return QMessageBox::NoIcon;
}

QWidget* JanelaDona(Dono dono) { return dono == Dono::Aplicacao ? QApplication::activeWindow() : nullptr; }

}  // namespace

void DialogosQt::mensagem(const CaixaMensagem& caixa) {
    QMessageBox box(IconeQt(caixa.icone), caixa.titulo, TextoTela(caixa.texto), QMessageBox::Ok,
                    JanelaDona(caixa.dono));
    box.exec();
}

bool DialogosQt::confirma(const QString& titulo, const QString& texto) {
    QMessageBox box(QMessageBox::Question, titulo, TextoTela(texto), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> DialogosQt::escolhePasta(const QString& titulo, const QString& pastaInicial) {
    const QString pasta = QFileDialog::getExistingDirectory(QApplication::activeWindow(), titulo, pastaInicial);
    if (pasta.isEmpty()) return std::nullopt;
    return pasta;
}

}  // namespace qarpa
