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

}  // namespace

QWidget* DialogosQt::dona() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return principal_ ? principal_.data() : QApplication::activeWindow();
}

void DialogosQt::silencia() {
    silenciado_ = true;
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
    const QString pasta = QFileDialog::getExistingDirectory(dona(), titulo, pastaInicial);
    if (pasta.isEmpty()) return std::nullopt;
    return pasta;
}

std::optional<QString> DialogosQt::escolheArquivoGravacao(const QString& titulo, const QString& sugerido,
                                                      const QString& filtro) {
    if (silenciado_) return std::nullopt;
    const QString arquivo = QFileDialog::getSaveFileName(dona(), titulo, sugerido, filtro);
    if (arquivo.isEmpty()) return std::nullopt;
    return arquivo;
}

}  // namespace qarpa
