// Saves the documentation's screenshots on a demo database: the main window
// once started, the main window with the generator maximised inside it
// after a consolidated 1st four-month run, and the register windows of
// persons, terms, FUNDEB correlation and tenders opened by their buttons.
//   qarpa_capturas <folder holding MORV.INI> <destination of the export> <folder of the PNGs>
#include "MontagemJanelas.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QTimer>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <cstdio>
#include <functional>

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

// Opens a modal window with `abre`, lets `prepara` act on it, saves it and
// closes it; returns once it has closed.
void SalvaModal(const std::function<void()>& abre, const std::function<void(QDialog&)>& prepara,
                const QString& arquivo) {
    QTimer::singleShot(300, [prepara, arquivo] {
        auto* janela = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!janela) qFatal("no modal window opened for %s", qPrintable(arquivo));
        if (prepara) prepara(*janela);
        QTest::qWait(150);
        Salva(*janela, arquivo);
        janela->reject();
    });
    abre();
}

void SalvaCadastros(TFrmPrincipalPA8& principal, const QDir& pngs) {
    SalvaModal([&] { Clica(principal, "btncargo"); },
               [&](QDialog& cargos) {
                   SalvaModal([&] { Clica(cargos, "btnrelaciona"); },
                              [](QDialog& relaciona) {
                                  for (QRadioButton* item : relaciona.findChildren<QRadioButton*>())
                                      if (item->text() == QString::fromUtf8("2º QUADRIMESTRE")) item->click();
                              },
                              pngs.filePath(QStringLiteral("cadastro-termos.png")));
               },
               pngs.filePath(QStringLiteral("cadastro-cargos.png")));
    SalvaModal([&] { Clica(principal, "btnreceita"); }, [](QDialog& receitas) { Clica(receitas, "BtnAlterar"); },
               pngs.filePath(QStringLiteral("cadastro-receitas-fundeb.png")));
    SalvaModal([&] { Clica(principal, "BtnLicit"); }, {}, pngs.filePath(QStringLiteral("cadastro-licitacoes.png")));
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
    SalvaCadastros(principal, pngs);

    TFrmGerador& gerador = montagem.abreGerador();
    Escolhe(Componente<QComboBox>(gerador, "CbMes"), QString::fromUtf8("401 - 1º QUADRIMESTRE"));
    Escolhe(Componente<QComboBox>(gerador, "cbent"), QStringLiteral("0000 - CONSOLIDADO"));
    dialogos.proximaPasta(argumentos[2]);
    Clica(gerador, "SB");
    Clica(gerador, "btnconfirma");  // returns once the run is over
    QTest::qWait(200);
    Salva(principal, pngs.filePath(QStringLiteral("gerador-apos-execucao.png")));

    for (const CaixaMensagem& caixa : dialogos.caixas)
        std::printf("box: %s\n", qPrintable(QString(caixa.texto).replace(QLatin1Char('\r'), QLatin1Char(' '))));
    for (const QString& texto : dialogos.inesperados) std::printf("unanswered: %s\n", qPrintable(texto));
    return dialogos.inesperados.isEmpty() ? 0 : 1;
}
