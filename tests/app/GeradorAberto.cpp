/*
 * Drives the generator window end to end for tests. The constructor starts the module's main
 * window, installs the real generator factory, opens the generator through the main window's
 * button, picks the period, queues the output folder "saida" and clicks "SB". The other methods
 * then run the export and read back the memo, the final file and any leftover temporary files.
 * `gerador` is a `QPointer`, so it reads null once the generator window is destroyed.
 */
#include "GeradorAberto.h"

#include "app/FabricaGerador.h"
#include "export/formato/PeriodosReferencia.h"
#include "ui/VigiaGeracao.h"

#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

namespace qarpa::teste {

GeradorAberto::GeradorAberto(ModuloTeste& modulo, const QString& periodo)
    : modulo(modulo), janela(modulo.inicia()), periodo(periodo) {
    janela.defineFabricaGerador(FabricaGerador(*modulo.dm, modulo.dialogos, janela));
    Clica(janela, "btngerar");
    // The generator is taken as the first MDI child, so the main window must have no other child
    // open when this runs.
    gerador = qobject_cast<TFrmGerador*>(janela.areaMdi()->subWindowList().constFirst()->widget());
    saida = modulo.raiz.filePath(QStringLiteral("saida"));
    QDir().mkpath(saida);
    auto* meses = gerador->findChild<QComboBox*>(QStringLiteral("CbMes"));
    // If `ItemReferencia` yields text that is not in the combo, `findText` gives -1 and the combo
    // is left with no selection.
    meses->setCurrentIndex(meses->findText(ItemReferencia(periodo)));
    // Queued before "SB" is clicked, so any folder box that click raises is answered with "saida".
    modulo.dialogos.proximaPasta(saida);
    Clica(*gerador, "SB");
}

void GeradorAberto::gera() { Clica(*gerador, "btnconfirma"); }

void GeradorAberto::geraEDurante(const std::function<void()>& acao) {
    DuranteOsLancamentos(*gerador, [this] { gera(); }, acao);
}

QPlainTextEdit& GeradorAberto::memo() const { return *gerador->findChild<QPlainTextEdit*>(QStringLiteral("Memoerro")); }

QStringList GeradorAberto::codigosNoMemo() const {
    QStringList codigos;
    for (const QString& linha : memo().toPlainText().split(QLatin1Char('\n')))
        if (linha.startsWith(QLatin1String("Erro: I."))) codigos << linha.mid(6, 6);
    return codigos;
}

QString GeradorAberto::arquivoFinal() const { return saida + QLatin1Char('/') + NomeArquivoReferencia(periodo); }

bool GeradorAberto::semTemporarios() const {
    // Joining the names means any file whose name contains ".tmp-" makes this false; an empty
    // folder gives true.
    return !QDir(saida).entryList(QDir::Files).join(' ').contains(QStringLiteral(".tmp-"));
}

}  // namespace qarpa::teste
