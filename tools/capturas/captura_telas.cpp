// Saves the documentation's screenshots on a demo database: the main window
// once started, the main window with the generator maximised inside it
// during a consolidated 1st four-month run (while the journal records are
// written) and after it, the entity register while a court code is typed
// and with the type picker open over it, and the municipality window. The
// modal windows are pictured over the main window as a window manager would
// place them; then the register windows of persons, terms (with the start
// date's calendar open), FUNDEB correlation (its amounts) and tenders opened
// by their buttons; last the annex window with the map of laws and decrees
// picked, and the map's preview.
//   qarpa_capturas <folder holding MORV.INI> <destination of the export> <folder of the PNGs>
#include "MontagemJanelas.h"
#include "reports/janelas/PreviaRelatorio.h"
#include "reports/janelas/VistaPaginas.h"
#include "ui/VigiaGeracao.h"

#include "ui/DigitaNaGrade.h"
#include "ui/EditData.h"
#include "ui/ModaisRoteirizados.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QTableView>
#include <QProgressBar>
#include <QTest>
#include <cstdio>
#include <functional>

using namespace qarpa;
using namespace qarpa::capturas;

namespace {

// The window with the pop-ups open over it (a date edit's calendar).
void Salva(QWidget& janela, const QString& arquivo) {
    QPixmap foto = janela.grab();
    QPainter pintor(&foto);
    for (QWidget* popup : janela.findChildren<QWidget*>())
        if (popup->isVisible() && popup->windowType() == Qt::Popup)
            pintor.drawPixmap(popup->mapToGlobal(QPoint()) - janela.mapToGlobal(QPoint()), popup->grab());
    pintor.end();
    if (!foto.save(arquivo, "PNG")) qFatal("could not write %s", qPrintable(arquivo));
    std::printf("%s\n", qPrintable(arquivo));
}

// The main window with the modal windows drawn over it, each centred on the
// one below it, with a title bar that carries its caption.
void SalvaSobre(QWidget& principal, std::initializer_list<QWidget*> janelas, const QString& arquivo) {
    QPixmap quadro = principal.grab();
    QPainter pintor(&quadro);
    QRect abaixo = quadro.rect();
    for (QWidget* janela : janelas) {
        const QPixmap foto = janela->grab();
        const int barra = 26;
        QRect moldura(QPoint(0, 0), foto.size() + QSize(2, barra + 1));
        moldura.moveCenter(abaixo.center());
        pintor.fillRect(moldura, QColor(0x1f, 0x3b, 0x5c));
        pintor.setPen(Qt::white);
        pintor.setFont(QFont(QStringLiteral("Tahoma"), 9, QFont::Bold));
        pintor.drawText(moldura.adjusted(8, 0, 0, 0).topLeft() + QPoint(0, 18), janela->windowTitle());
        pintor.drawPixmap(moldura.topLeft() + QPoint(1, barra), foto);
        abaixo = moldura;
    }
    pintor.end();
    if (!quadro.save(arquivo, "PNG")) qFatal("could not write %s", qPrintable(arquivo));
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
                                  Componente<EditData>(relaciona, "DtIni").abreCalendario();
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

    // The registers open modally; the scripted seam drives them while they are shown.
    teste::ModaisRoteirizados modais;
    modais.proximo([&](QDialog& entidades) {
        entidades.resize(760, 440);
        QTest::qWait(100);
        Clica(entidades, "BtnAlterar");
        auto& grade = Componente<QTableView>(entidades, "dbgrid1");
        teste::DigitaNaGrade(grade, 1, 2, QStringLiteral("1150"));
        grade.setCurrentIndex(grade.model()->index(2, 2));
        QTest::qWait(100);
        SalvaSobre(principal, {&entidades}, pngs.filePath(QStringLiteral("entidades-edicao.png")));
        modais.proximo([&](QDialog& picker) {
            QTest::qWait(100);
            auto& tipos = Componente<QTableView>(picker, "dbgrid1");
            tipos.setCurrentIndex(tipos.model()->index(10, 1));
            QTest::qWait(100);
            SalvaSobre(principal, {&entidades, &picker}, pngs.filePath(QStringLiteral("entidades-tipo.png")));
            Clica(picker, "btnok");
        });
        QTest::keyClick(&grade, Qt::Key_F3);
        Clica(entidades, "btncancel");  // the demo keeps its values
    });
    Clica(principal, "btnentidade");
    modais.proximo([&](QDialog& municipio) {
        QTest::qWait(100);
        Clica(municipio, "BtnAltera");
        QTest::qWait(100);
        SalvaSobre(principal, {&municipio}, pngs.filePath(QStringLiteral("municipio.png")));
        Clica(municipio, "btncancel");
    });
    Clica(principal, "btnmun");
    for (const QString& janela : modais.inesperadas) std::printf("unscripted window: %s\n", qPrintable(janela));

    // The annex window with the map picked for the whole year, then the
    // map's preview, saved once its first page is drawn.
    QWidget& anexos = montagem.abreAnexos();
    auto& lista = Componente<QListWidget>(anexos, "CheckAnexos");
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualItemRect(lista.item(0)).center());
    Componente<QComboBox>(anexos, "EdtMesAte").setCurrentIndex(11);
    QTest::qWait(100);
    Salva(principal, pngs.filePath(QStringLiteral("anexos.png")));
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* previa = qobject_cast<PreviaRelatorio*>(QApplication::activeModalWidget());
        if (!previa || previa->vista().desenhos().empty()) return;
        vigia.stop();
        QTest::qWait(200);
        Salva(*previa, pngs.filePath(QStringLiteral("previa-leis.png")));
        previa->reject();
    });
    vigia.start(50);
    Clica(anexos, "BtnImprimir");

    for (const CaixaMensagem& caixa : dialogos.caixas)
        std::printf("box: %s\n", qPrintable(QString(caixa.texto).replace(QLatin1Char('\r'), QLatin1Char(' '))));
    for (const QString& texto : dialogos.inesperados) std::printf("unanswered: %s\n", qPrintable(texto));
    return dialogos.inesperados.isEmpty() && modais.inesperadas.isEmpty() ? 0 : 1;
}
