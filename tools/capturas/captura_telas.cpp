// Saves the documentation's screenshots on a demo database: the main window
// once started, and the main window with the generator maximised inside it
// during a consolidated 1st four-month run (while the journal records are
// written) and after it.
//   qarpa_capturas <folder holding MORV.INI> <destination of the export> <folder of the PNGs>
#include "MontagemJanelas.h"
#include "ui/VigiaGeracao.h"

#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QProgressBar>
#include <QTest>
#include <cstdio>

using namespace qarpa;
using namespace qarpa::capturas;

namespace {

void Salva(QWidget& janela, const QString& arquivo) {
    if (!janela.grab().save(arquivo, "PNG")) qFatal("could not write %s", qPrintable(arquivo));
    std::printf("%s\n", qPrintable(arquivo));
}

void Escolhe(QComboBox& lista, const QString& item) {
    const int indice = lista.findText(item);
    if (indice < 0) qFatal("no item '%s' in %s", qPrintable(item), qPrintable(lista.objectName()));
    lista.setCurrentIndex(indice);
}

}  // namespace

int main(int argc, char** argv) {
    AplicacaoQarpa aplicacao(argc, argv);
    const QStringList argumentos = aplicacao.arguments();
    if (argumentos.size() != 4) {
        std::fprintf(stderr, "usage: qarpa_capturas <config folder> <export folder> <png folder>\n");
        return 64;
    }
    const QDir pngs(argumentos[3]);

    teste::DialogosRoteirizados dialogos;
    MontagemJanelas montagem(aplicacao, argumentos[1], dialogos);
    TFrmPrincipalPA8& principal = montagem.inicia(QSize(1280, 800));
    Salva(principal, pngs.filePath(QStringLiteral("janela-principal.png")));

    TFrmGerador& gerador = montagem.abreGerador();
    Escolhe(Componente<QComboBox>(gerador, "CbMes"), QString::fromUtf8("401 - 1º QUADRIMESTRE"));
    Escolhe(Componente<QComboBox>(gerador, "cbent"), QStringLiteral("0000 - CONSOLIDADO"));
    dialogos.proximaPasta(argumentos[2]);
    Clica(gerador, "SB");
    // Once the journal row has opened and its bar has moved, the window is
    // saved in the middle of the run.
    const auto& barra = Componente<QProgressBar>(gerador, "p2");
    bool salvaDurante = false;
    teste::DuranteOsLancamentos(
        gerador, [&gerador] { Clica(gerador, "btnconfirma"); },
        [&] {
            Salva(principal, pngs.filePath(QStringLiteral("gerador-durante-execucao.png")));
            salvaDurante = true;
        },
        [&barra] { return barra.value() > 0 && barra.value() < barra.maximum(); });
    if (!salvaDurante) qWarning("the run ended before the journal records could be seen");
    QTest::qWait(200);
    Salva(principal, pngs.filePath(QStringLiteral("gerador-apos-execucao.png")));

    for (const CaixaMensagem& caixa : dialogos.caixas)
        std::printf("box: %s\n", qPrintable(QString(caixa.texto).replace(QLatin1Char('\r'), QLatin1Char(' '))));
    for (const QString& texto : dialogos.inesperados) std::printf("unanswered: %s\n", qPrintable(texto));
    return dialogos.inesperados.isEmpty() ? 0 : 1;
}
