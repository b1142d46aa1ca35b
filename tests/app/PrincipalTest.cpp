// The desktop module's start-up, main window, wait window and error
// handling, driven by object names on fixture databases.
#include "GeradorAberto.h"
#include "ModuloTeste.h"
#include "app/AcoesPrograma.h"
#include "app/AplicacaoQarpa.h"
#include "app/ImportaHistorico.h"
#include "ui/ModaisRoteirizados.h"
#include "ui/TfrmAguardeVista.h"
#include "common/Excecoes.h"
#include "data/dataset/PacoteXml.h"
#include "errors/TfrmAppException.h"
#include "fixtures/ExecutaSqlTeste.h"
#include "ui/DialogosQt.h"
#include "ui/ModaisRoteirizados.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTreeWidget>
#include <csignal>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QCloseEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>

using namespace qarpa;
using namespace qarpa::teste;

namespace {

// Counts only codes from 11000 up, the range the history import writes to.
const QString SqlHistoricosPadrao = QStringLiteral("SELECT COUNT(*) FROM DESHIS WHERE HISTO >= 11000");
// How many standard codes there are and from which to which: a text of fixed
// size however many rows a fault left behind, so the check fails instead of
// the statement.
const QString SqlHistoricosQueFicaram = QStringLiteral(
    "SELECT COUNT(*) || ': ' || COALESCE(MIN(HISTO), 0) || ' a ' || COALESCE(MAX(HISTO), 0) FROM DESHIS WHERE HISTO >= 11000");

// The number of rows in the XML data packet, which is the count of codes a full import should
// leave.
int LinhasDoArquivo(const QString& arquivo) {
    Dataset pacote;
    CarregaArquivoXml(pacote, arquivo);
    return pacote.recordCount();
}

// A missing pane yields a text that names it, so a `QCOMPARE` shows which pane is absent instead
// of dereferencing null.
QString Painel(QWidget& janela, const char* nome) {
    const auto* painel = janela.findChild<QLabel*>(QString::fromLatin1(nome));
    return painel ? painel->text() : QStringLiteral("<no pane %1>").arg(QString::fromLatin1(nome));
}

// A history codes file whose ROWDATA holds `linhas` as they stand (they may
// cut the file short).
void EscreveHistoricos(const QString& caminho, const QByteArray& linhas) {
    // Truncate makes each call replace the fixture file whole.
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The header stops right after the opening ROWDATA tag. The caller's bytes supply the rows and
    // the closing tags, or leave them out to make a cut-off file.
    arquivo.write(R"(<?xml version="1.0" encoding="UTF-8"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)"
                  R"(<FIELD attrname="CODIGO" fieldtype="i4"/><FIELD attrname="DESCRICAO" fieldtype="string" )"
                  R"(WIDTH="254"/></FIELDS></METADATA><ROWDATA>)" +
                  linhas);
}

// The question the running generator asks when the main window is closed during a run.
const QString PerguntaDaGeracao = QString::fromUtf8("Existe uma geração em andamento. Deseja cancelá-la?");

}  // namespace

// Each slot builds its own `ModuloTeste`, so every test starts on fresh fixture databases and a
// new main window.
class PrincipalTest : public QObject {
    Q_OBJECT

private slots:
    // Script 3654 is the number the status bar shows on the fixture, and 3653 is one below it.
    void scriptGate_data() {
        QTest::addColumn<int>("script");
        QTest::addColumn<bool>("inicia");
        QTest::newRow("3654 starts") << 3654 << true;
        QTest::newRow("3653 ends") << 3653 << false;
    }

    void scriptGate() {
        QFETCH(int, script);
        QFETCH(bool, inicia);
        ModuloTeste modulo;
        // This is written straight into the host database file before `inicia` runs, so the
        // start-up check reads the changed number.
        ExecutaSqlTeste(modulo.bancos.host, QStringLiteral("UPDATE VERSAO SET NROSCRIPT = %1; COMMIT;").arg(script));
        modulo.inicia();
        QCOMPARE(modulo.dm->Conexao.Connected(), inicia);
        // An outdated script closes the connection and records exactly one finalization.
        QCOMPARE(modulo.acoes.finalizacoes, inicia ? 0 : 1);
        if (inicia) {
            QVERIFY(modulo.dialogos.caixas.empty());
            return;
        }
        // Exactly one box: the warning about the outdated script, with `\r` as the line break in
        // its text.
        QCOMPARE(modulo.dialogos.caixas.size(), 1u);
        const CaixaMensagem& caixa = modulo.dialogos.caixas[0];
        QCOMPARE(caixa.titulo, QString::fromUtf8("ATENÇÃO"));
        QCOMPARE(caixa.icone, Icone::Aviso);
        QCOMPARE(caixa.texto, QString::fromUtf8("Script desatualizado!!!\rEntre no Módulo Principal > Menu "
                                                "Atualização > Atualizar e efetue o download da Tabela de "
                                                "Definições (TABDEF)!!!\r\rO sistema será finalizado..."));
    }

    void connectionGate() {
        ModuloTeste modulo;
        // With the host database file gone, the connection at start-up fails.
        QVERIFY(QFile::remove(modulo.bancos.host));
        modulo.inicia();
        QCOMPARE(modulo.dialogos.caixas,
                 (std::vector<CaixaMensagem>{{QStringLiteral("Erro"),
                                              QString::fromUtf8("Erro ao Conectar com a Base de Dados!\rO Módulo "
                                                                "será Finalizado!!"),
                                              Icone::Erro, Dono::Aplicacao}}));
        // The failed connection ends the module once, after the error box.
        QCOMPARE(modulo.acoes.finalizacoes, 1);
    }

    void historyImportRunsOnceThenNeverReadsTheFile() {
        ModuloTeste modulo;
        const QString arquivo = modulo.bancos.tabdef + "QARPA_HISTO.XML";
        modulo.inicia();
        QVERIFY(modulo.dialogos.caixas.empty());
        // The first start imports every row of the file as a code from 11000 up.
        QCOMPARE(modulo.consulta(SqlHistoricosPadrao).toInt(), LinhasDoArquivo(arquivo));
        QCOMPARE(modulo.consulta(QStringLiteral("SELECT PRODU FROM DESHIS WHERE HISTO = 11001")),
                 QString::fromUtf8("Previsão inicial da receita orçamentária"));
        // The wait window used during the import has been destroyed by the time `inicia` returns.
        QVERIFY(!frmAguardeVista);

        // Code 11000 is present now: the next start neither reads nor misses the file.
        modulo.encerra();
        QVERIFY(QFile::remove(arquivo));
        modulo.inicia();
        QVERIFY(modulo.dialogos.caixas.empty());
        // 40 is the count the first import left, so the count being unchanged shows that the file
        // was neither read nor needed.
        QCOMPARE(modulo.consulta(SqlHistoricosPadrao).toInt(), 40);
    }

    void historyImportRepeatsWhile11000IsMissing() {
        ModuloTeste modulo;
        // No row carries code 11000, and 11001 and 11002 each appear twice with different
        // descriptions.
        EscreveHistoricos(modulo.bancos.tabdef + "QARPA_HISTO.XML",
                          R"(<ROW CODIGO="11001" DESCRICAO="Um"/><ROW CODIGO="11002" DESCRICAO="Dois"/>)"
                          R"(<ROW CODIGO="11002" DESCRICAO="Repetido"/><ROW CODIGO="11003" DESCRICAO="Tres"/>)"
                          R"(<ROW CODIGO="11001" DESCRICAO="De novo"/></ROWDATA></DATAPACKET>)");

        modulo.inicia();
        // The repeated codes are refused by the database, left out and reported once.
        QCOMPARE(modulo.dialogos.textos(),
                 QStringList{QString::fromUtf8("Históricos do arquivo \"QARPA_HISTO.XML\" recusados pelo banco de "
                                               "dados e não importados: 11002, 11001")});
        // A refused row is a warning and does not stop the start-up.
        QCOMPARE(modulo.dialogos.caixas[0].icone, Icone::Aviso);
        // Three distinct codes are stored: 11001, 11002 and 11003.
        QCOMPARE(modulo.consulta(SqlHistoricosPadrao).toInt(), 3);
        // The first occurrence of a repeated code is the one kept ("Dois", not "Repetido").
        QCOMPARE(modulo.consulta(QStringLiteral("SELECT PRODU FROM DESHIS WHERE HISTO = 11002")), QStringLiteral("Dois"));
        modulo.dialogos.caixas.clear();
        // These two changes mark the table so that the next start shows whether the import ran
        // again.
        modulo.dm->SQL(QStringLiteral("INSERT INTO DESHIS (HISTO, PRODU) VALUES (11500, 'velho')"));
        modulo.dm->SQL(QStringLiteral("UPDATE DESHIS SET PRODU = 'alterado' WHERE HISTO = 11001"));

        modulo.encerra();
        // 11000 is still missing, so this start imports once more, which drops 11500 and restores
        // the description of 11001.
        modulo.inicia();
        QCOMPARE(modulo.consulta(SqlHistoricosPadrao).toInt(), 3);
        QCOMPARE(modulo.consulta(QStringLiteral("SELECT PRODU FROM DESHIS WHERE HISTO = 11001")), QStringLiteral("Um"));
        // Codes below 11000 are outside the import's range and stay at 3.
        QCOMPARE(modulo.consulta(QStringLiteral("SELECT COUNT(*) FROM DESHIS WHERE HISTO < 11000")), QStringLiteral("3"));
    }

    // The old codes go only together with a complete load of the file.
    void failedHistoryImportLeavesTheTableAsItWas_data() {
        QTest::addColumn<QByteArray>("linhas");
        // The file ends in the middle of a ROW tag.
        QTest::newRow("file cut short") << QByteArray(R"(<ROW CODIGO="11001" DESCRICAO="Um"/><ROW CODI)");
        // The second row has DESCRICAO but no CODIGO.
        QTest::newRow("row without a code")
            << QByteArray(R"(<ROW CODIGO="11001" DESCRICAO="Um"/><ROW DESCRICAO="Sem código"/></ROWDATA></DATAPACKET>)");
    }

    void failedHistoryImportLeavesTheTableAsItWas() {
        QFETCH(QByteArray, linhas);
        ModuloTeste modulo;
        EscreveHistoricos(modulo.bancos.tabdef + "QARPA_HISTO.XML", linhas);
        // A marker code that a complete import would delete. If it is still the only standard code
        // afterwards, the table was left as it was.
        modulo.dm->SQL(QStringLiteral("INSERT INTO DESHIS (HISTO, PRODU) VALUES (11500, 'velho')"));

        // Called directly, without the main window, so the thrown `Erro` reaches the test.
        QVERIFY_THROWS_EXCEPTION(Erro, ImportaHistorico(*modulo.dm, modulo.dialogos));
        QVERIFY(!frmAguardeVista);
        // No transaction is left open on the data module after the failure.
        QVERIFY(!modulo.dm->Transacao);
        // The fixed-size text reads "count: min a max", so one remaining code, 11500, gives "1:
        // 11500 a 11500".
        QCOMPARE(modulo.consulta(SqlHistoricosQueFicaram), QStringLiteral("1: 11500 a 11500"));
    }

    // A long import shows how far it got; its cancel button, or a termination
    // signal, stops it at once and leaves DESHIS as it was.
    void historyImportShowsProgressAndStopsAtOnce_data() {
        // Two ways of stopping: the wait window's cancel button, or the window's `Encerra`
        // termination path.
        QTest::addColumn<bool>("porSinal");
        QTest::newRow("cancel button") << false;
        QTest::newRow("termination signal") << true;
    }

    void historyImportShowsProgressAndStopsAtOnce() {
        QFETCH(bool, porSinal);
        ModuloTeste modulo;
        // 300000 rows (11000 to 310999) make the import long enough to be caught halfway through.
        QByteArray linhas;
        for (int codigo = 11000; codigo < 311000; ++codigo)
            linhas += QStringLiteral("<ROW CODIGO=\"%1\" DESCRICAO=\"Histórico %1\"/>").arg(codigo).toUtf8();
        EscreveHistoricos(modulo.bancos.tabdef + "QARPA_HISTO.XML", linhas + "</ROWDATA></DATAPACKET>");
        modulo.dm->SQL(QStringLiteral("INSERT INTO DESHIS (HISTO, PRODU) VALUES (11500, 'velho')"));

        // `progresso` keeps the bar value seen at the stop. `desdeParada` times the stop and also
        // marks that it has already happened.
        int progresso = 0;
        QElapsedTimer desdeParada;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            // Returns early once the stop is done, so the cancel or termination is triggered only
            // once.
            if (!frmAguardeVista || desdeParada.isValid()) return;
            const auto* barra = frmAguardeVista->findChild<QProgressBar*>(QStringLiteral("PROGRESS"));
            // Waits until the bar is visible and above zero, so the stop comes after progress has
            // been shown.
            if (!barra->isVisible() || barra->value() <= 0) return;
            progresso = barra->value();
            desdeParada.start();
            if (porSinal)
                modulo.janela().Encerra();
            else
                Clica(*frmAguardeVista, "btnCancelar");
        });
        // Polls every 10 ms. The timer fires only while `inicia` processes events during the
        // import.
        vigia.start(10);
        TFrmPrincipalPA8& janela = modulo.inicia();
        // Milliseconds from the stop to the return of `inicia`; -1 if the stop never happened.
        const qint64 ateTerminar = desdeParada.isValid() ? desdeParada.elapsed() : -1;
        vigia.stop();

        // The bar had moved but was stopped below 1000.
        QVERIFY(progresso > 0 && progresso < 1000);
        // The import must return within a second of the stop.
        QVERIFY2(ateTerminar >= 0 && ateTerminar < 1000, QByteArray::number(ateTerminar));
        QVERIFY(!frmAguardeVista);
        // The 11500 marker is the only standard code, so DESHIS was left as it was before the
        // import.
        QCOMPARE(modulo.consulta(SqlHistoricosQueFicaram), QStringLiteral("1: 11500 a 11500"));
        QCOMPARE(modulo.dialogos.textos(),
                 QStringList{QString::fromUtf8("Importação dos históricos padrão cancelada: a tabela DESHIS ficou como "
                                               "estava. A importação será feita na próxima abertura do módulo.")});
        // After a termination signal the main window closes too; `QTRY` waits for it to hide.
        if (porSinal) QTRY_VERIFY(!janela.isVisible());
    }

    void missingHistoryFileIsReportedAndStartGoesOn() {
        ModuloTeste modulo;
        // Without the history file, start-up shows a plain box, with no icon and no finalization,
        // and stays connected.
        QVERIFY(QFile::remove(modulo.bancos.tabdef + "QARPA_HISTO.XML"));
        modulo.inicia();
        QCOMPARE(modulo.dialogos.textos(), QStringList{QStringLiteral("Arquivo \"QARPA_HISTO.XML\" na pasta TABDEF!!!")});
        QCOMPARE(modulo.dialogos.caixas[0].icone, Icone::Nenhum);
        QCOMPARE(modulo.acoes.finalizacoes, 0);
        QVERIFY(modulo.dm->Conexao.Connected());
    }

    void statusBarOnActivation_data() {
        QTest::addColumn<int>("ano");
        QTest::addColumn<QString>("layout");
        // For 2017 the pane still shows the 2016.00 layout.
        QTest::newRow("2015") << 2015 << QString::fromUtf8("Versão Layout: 2015.00");
        QTest::newRow("2016") << 2016 << QString::fromUtf8("Versão Layout: 2016.00");
        QTest::newRow("2017") << 2017 << QString::fromUtf8("Versão Layout: 2016.00");
    }

    void statusBarOnActivation() {
        QFETCH(int, ano);
        QFETCH(QString, layout);
        ModuloTeste modulo(ano);
        TFrmPrincipalPA8& janela = modulo.inicia();
        // The panes are filled on activation, so the test activates the window and waits for the
        // text with `QTRY`.
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QTRY_COMPARE(Painel(janela, "rzVrsLayout"), layout);
        QCOMPARE(Painel(janela, "RzExerc"), QStringLiteral("ANO:%1").arg(ano));
        QCOMPARE(Painel(janela, "RzVersao"), QString::fromUtf8("Versão : ") + TDM::VersaoExe());
        // Script 3654 is the value stored in the fixture's VERSAO table.
        QCOMPARE(Painel(janela, "RzScript"), QStringLiteral("Script: 3654"));
        QCOMPARE(Painel(janela, "rzpcasp"), QString::fromUtf8("Versão Eventos: 8.21.0.16"));
        QVERIFY(janela.findChild<QLabel*>(QStringLiteral("rzpcasp"))->isVisible());
        QCOMPARE(Painel(janela, "RzCliente").trimmed(), QString::fromUtf8("MUNICÍPIO DE VÁRZEA ALEGRE"));
        // Filling the status bar leaves the `plano` connection closed.
        QVERIFY(!modulo.dm->plano.Connected());

        // Reactivation reads the database again.
        modulo.dm->SQL(QStringLiteral("UPDATE VERSAO SET NROSCRIPT = 3700"));
        // Activating another window and then the main one again produces a fresh activation.
        QWidget outra;
        outra.show();
        outra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&outra));
        janela.activateWindow();
        QTRY_COMPARE(Painel(janela, "RzScript"), QStringLiteral("Script: 3700"));
    }

    void layoutOfTheWindow() {
        ModuloTeste modulo;
        TFrmPrincipalPA8& janela = modulo.inicia();
        // The main window is expected to hold a single `QToolBox` with three groups.
        const auto* barra = janela.findChild<QToolBox*>();
        QVERIFY(barra);
        QStringList grupos;
        for (int i = 0; i < barra->count(); ++i) grupos << barra->itemText(i);
        QCOMPARE(grupos, (QStringList{"eVarda", QString::fromUtf8("Parâmetros"), QString::fromUtf8("Relatórios")}));
        // The group titles are reached by Tab and opened by Space.
        const auto titulos = barra->findChildren<QAbstractButton*>(QStringLiteral("qt_toolbox_toolboxbutton"));
        QCOMPARE(titulos.size(), 3);
        for (QAbstractButton* titulo : titulos) QVERIFY(titulo->focusPolicy() & Qt::TabFocus);
        titulos.last()->setFocus();
        // Space on the last title opens the third group, index 2.
        QTest::keyClick(titulos.last(), Qt::Key_Space);
        QCOMPARE(barra->currentIndex(), 2);

        // Buttons in their expected top-to-bottom order. The caption of btnAnexos starts with
        // three spaces as it stands.
        const QList<std::pair<const char*, const char*>> botoes = {
            {"btngerar", "Gerador TXT"}, {"btnmun", "Cód.Municipio"}, {"btnentidade", "Entidades"},
            {"btncargo", "Cargos"},      {"btnreceita", "Receitas"},  {"BtnLicit", "Licitações"},
            {"btnAnexos", "   Anexos"}};
        int anterior = -1;
        QWidget* grupoAnterior = nullptr;
        for (const auto& [nome, caption] : botoes) {
            const auto* botao = janela.findChild<QToolButton*>(QString::fromLatin1(nome));
            QVERIFY2(botao, nome);
            QCOMPARE(botao->text(), QString::fromUtf8(caption));
            // Right after start-up, only these five buttons are enabled; btngerar and btnAnexos
            // are disabled.
            const bool aberto = QStringList{"btnmun", "btnentidade", "btncargo", "btnreceita", "BtnLicit"}.contains(
                QLatin1String(nome));
            QVERIFY2(botao->isEnabled() == aberto, nome);
            // Top to bottom inside a group.
            const int posicao = botao->parentWidget()->layout()->indexOf(botao);
            if (botao->parentWidget() == grupoAnterior) QVERIFY2(posicao > anterior, nome);
            grupoAnterior = botao->parentWidget();
            anterior = posicao;
        }

        const QStringList paineis = {"RzExerc", "RzVersao", "RzScript", "rzpcasp", "rzVrsLayout", "RzFixo", "RzCliente"};
        // Six widths for the first six panes; RzCliente gets no width check.
        const QList<int> larguras = {154, 112, 96, 145, 171, 136};
        for (int i = 0; i < larguras.size(); ++i)
            QCOMPARE(janela.findChild<QLabel*>(paineis[i])->width(), larguras[i]);
        // `QTRY`, because RzCliente is placed to the right of RzFixo only after the status bar's
        // layout settles.
        QTRY_VERIFY(janela.findChild<QLabel*>(QStringLiteral("RzCliente"))->x() >
                    janela.findChild<QLabel*>(QStringLiteral("RzFixo"))->x());
        int x = -1;
        for (const QString& nome : paineis) {
            const auto* painel = janela.findChild<QLabel*>(nome);
            // Hidden panes are skipped; each visible one must lie further right than the one
            // before it in the list.
            if (!painel->isVisible()) continue;
            QVERIFY2(painel->x() > x, qPrintable(nome));
            x = painel->x();
        }
        // The banner's fixed height.
        QCOMPARE(janela.findChild<QWidget*>(QStringLiteral("PnlBanner"))->height(), 84);
    }

    // Every Tab stop of the main window is a visible button, and a menu
    // button shows its focus when the register it opened has closed.
    void keyboardFocusIsAlwaysSeen() {
        ModuloTeste modulo;
        TFrmPrincipalPA8& janela = modulo.inicia();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        auto* barra = janela.findChild<QToolBox*>();
        // Opening the second group puts its buttons into the Tab chain alongside the group titles.
        barra->setCurrentIndex(1);
        QWidget* inicio = barra->findChildren<QAbstractButton*>(QStringLiteral("qt_toolbox_toolboxbutton")).constFirst();
        inicio->setFocus();
        QStringList paradas;
        // Twelve Tab presses. The widget holding focus at each stop must be a visible button, and
        // the failure message lists the stops so far.
        for (int i = 0; i < 12; ++i) {
            QWidget* foco = QApplication::focusWidget();
            QVERIFY(foco);
            paradas << foco->objectName();
            QVERIFY2(qobject_cast<QAbstractButton*>(foco) && foco->isVisible(),
                     qPrintable(QStringLiteral("%1 %2").arg(foco->metaObject()->className(), paradas.join(' '))));
            QTest::keyClick(foco, Qt::Key_Tab);
        }
        // The chain reaches both btnmun, in the opened group, and SpeedButton1, the close button.
        QVERIFY2(paradas.contains(QStringLiteral("btnmun")) && paradas.contains(QStringLiteral("SpeedButton1")),
                 qPrintable(paradas.join(' ')));

        auto* botao = janela.findChild<QToolButton*>(QStringLiteral("btnmun"));
        inicio->setFocus();
        // The look of btnmun while focus is elsewhere, to compare with its look once focus comes
        // back to it.
        const QImage semFoco = botao->grab().toImage();
        ModaisRoteirizados modais;
        // The municipality window is rejected as soon as it opens.
        modais.proximo([](QDialog& municipio) { municipio.reject(); });
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(modais.abertas, QStringList{QStringLiteral("FrmMunic")});
        QTRY_COMPARE(QApplication::focusWidget(), botao);
        // A different image shows that the returned focus is drawn on the button.
        QVERIFY(botao->grab().toImage() != semFoco);
    }

    void captionNamesTheProgramFilesDate() {
        ModuloTeste modulo;
        // This program file is never created, so the caption stays empty.
        QCOMPARE(modulo.janela(modulo.raiz.filePath("QARPA81.EXE")).windowTitle(), QString());

        ModuloTeste outro;
        QFile programa(outro.raiz.filePath("qarpa"));
        QVERIFY(programa.open(QIODevice::WriteOnly));
        // The modification time set here must appear in the caption day first, with seconds,
        // followed by the executable's version.
        QVERIFY(programa.setFileTime(QDateTime(QDate(2017, 3, 9), QTime(14, 5, 7)), QFileDevice::FileModificationTime));
        programa.close();
        QCOMPARE(outro.janela(programa.fileName()).windowTitle(),
                 QString::fromUtf8("MORV 8.0 - MÓDULO QAR/PA - Atualizado dia 09/03/2017 14:05:07 - Versão: ") +
                     TDM::VersaoExe());
    }

    void closeButtonClosesOneChildPerClickThenAsks() {
        ModuloTeste modulo;
        TFrmPrincipalPA8& janela = modulo.inicia();
        // `AbreFilho` adds each widget as an MDI child.
        janela.AbreFilho(new QWidget);
        janela.AbreFilho(new QWidget);
        QCOMPARE(janela.areaMdi()->subWindowList().size(), 2);

        // Each click on the close button closes one child (2 to 1 to 0), with no question while a
        // child remains.
        for (int restantes : {1, 0}) {
            Clica(janela, "SpeedButton1");
            QTRY_COMPARE(janela.areaMdi()->subWindowList().size(), restantes);
        }
        QVERIFY(modulo.dialogos.perguntas.empty());

        // With no child left, the click asks. No keeps the module running; Yes finalizes it once.
        modulo.dialogos.proximaResposta(false);
        Clica(janela, "SpeedButton1");
        QCOMPARE(modulo.acoes.finalizacoes, 0);
        modulo.dialogos.proximaResposta(true);
        Clica(janela, "SpeedButton1");
        QCOMPARE(modulo.acoes.finalizacoes, 1);
        const Pergunta pergunta{QString::fromUtf8("Atenção"), QString::fromUtf8("Deseja Finalizar o Módulo QAR/PA?")};
        QCOMPARE(modulo.dialogos.perguntas, (std::vector<Pergunta>{pergunta, pergunta}));
    }

    // The window manager's close (Alt+F4, the title bar) asks as the close
    // button does; the program's own close asks nothing.
    void altF4AsksBeforeQuitting() {
        ModuloTeste modulo;
        TFrmPrincipalPA8& janela = modulo.inicia();
        for (const bool sim : {false, true}) {
            modulo.dialogos.proximaResposta(sim);
            QCloseEvent fecha;
            QSpontaneKeyEvent::setSpontaneous(&fecha);  // as the window manager sends it
            // Delivered through `notify` so that the spontaneous flag reaches the window's close
            // handling.
            qApp->notify(&janela, &fecha);
            // The close is accepted only on Yes, and only then is the module finalized.
            QCOMPARE(fecha.isAccepted(), sim);
            QCOMPARE(modulo.acoes.finalizacoes, sim ? 1 : 0);
        }
        const Pergunta pergunta{QString::fromUtf8("Atenção"), QString::fromUtf8("Deseja Finalizar o Módulo QAR/PA?")};
        QCOMPARE(modulo.dialogos.perguntas, (std::vector<Pergunta>{pergunta, pergunta}));
    }

    void generatorButtonReplacesTheActiveChild() {
        ModuloTeste modulo;
        TFrmPrincipalPA8& janela = modulo.inicia();
        int criadas = 0;
        // Plain widgets numbered by creation replace the real generator, so the test can tell
        // which one survives.
        janela.defineFabricaGerador([&criadas] {
            auto* gerador = new QWidget;
            gerador->setObjectName(QStringLiteral("FrmGerador%1").arg(++criadas));
            return gerador;
        });
        Clica(janela, "btngerar");
        Clica(janela, "btngerar");
        // Two clicks leave one child: the second widget replaced the first, and it is shown
        // maximized.
        QTRY_COMPARE(janela.areaMdi()->subWindowList().size(), 1);
        QMdiSubWindow* filho = janela.areaMdi()->subWindowList().first();
        QCOMPARE(filho->widget()->objectName(), QStringLiteral("FrmGerador2"));
        QVERIFY(filho->isMaximized());
    }

    // Clicking "Gerador TXT" during a run once destroyed the generator under
    // its own run: now the running window comes to the front and its run
    // ends normally.
    void generatorButtonDuringARunBringsTheRunningWindowToTheFront() {
        ModuloTeste modulo;
        // The default period "999".
        GeradorAberto aberto(modulo);
        bool mesmaJanela = false;
        // Runs while the journal row is open. A click on btngerar there must leave the running
        // generator as the only, active child.
        aberto.geraEDurante([&] {
            Clica(aberto.janela, "btngerar");
            const QList<QMdiSubWindow*> filhos = aberto.janela.areaMdi()->subWindowList();
            mesmaJanela = filhos.size() == 1 && filhos.first()->widget() == aberto.gerador &&
                          aberto.janela.areaMdi()->activeSubWindow() == filhos.first();
        });
        QVERIFY(mesmaJanela);
        QVERIFY(aberto.gerador);
        QVERIFY(modulo.dialogos.perguntas.empty());
        // The last box is not the generator's error box, so the run ended normally.
        QVERIFY(!modulo.dialogos.textos().last().startsWith(QString::fromUtf8("Erro na Geração")));
        QVERIFY(QFile::exists(aberto.arquivoFinal()));
        // The run leaves the final file in place and no ".tmp-" file beside it.
        QVERIFY(aberto.semTemporarios());
    }

    void statusListShowsTheFiveRecordTypes_data() {
        QTest::addColumn<QSize>("tamanho");
        // The default size and a smaller 1024x768 window, where space for the list is tighter.
        QTest::newRow("default") << QSize(1237, 703);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }

    void statusListShowsTheFiveRecordTypes() {
        QFETCH(QSize, tamanho);
        ModuloTeste modulo;
        // Resized before `GeradorAberto` starts the module, because `janela` creates the window
        // that `inicia` later shows.
        modulo.janela().resize(tamanho);
        GeradorAberto aberto(modulo);
        aberto.gera();
        const auto* arquivos = aberto.gerador->findChild<QTreeWidget*>(QStringLiteral("lstArqs"));
        // One top-level item per record type.
        QCOMPARE(arquivos->topLevelItemCount(), 5);
        // Top to bottom inside the list (the columns may need the horizontal scroll bar).
        QTRY_VERIFY(arquivos->visualItemRect(arquivos->topLevelItem(4)).bottom() < arquivos->viewport()->height());
        // The first item is not scrolled above the top of the viewport.
        QVERIFY(arquivos->visualItemRect(arquivos->topLevelItem(0)).top() >= 0);
    }

    void closingTheMainWindowDuringARun_data() {
        QTest::addColumn<bool>("cancela");
        QTest::newRow("yes: cancelled, then closed") << true;
        QTest::newRow("no: the run goes on") << false;
    }

    // The main window's close (its close button, Alt+F4) asks through the
    // running generator; on Yes the run ends through its cancel path and the
    // program closes after it.
    void closingTheMainWindowDuringARun() {
        QFETCH(bool, cancela);
        ModuloTeste modulo;
        GeradorAberto aberto(modulo);
        // The answer to the question asked when the window is closed during the run.
        modulo.dialogos.proximaResposta(cancela);
        // `close` is called while the journal row is open, so the question comes from the running
        // generator.
        aberto.geraEDurante([&] { aberto.janela.close(); });

        QCOMPARE(modulo.dialogos.perguntas, (std::vector<Pergunta>{{QString::fromUtf8("Atenção"), PerguntaDaGeracao}}));
        QCOMPARE(modulo.dialogos.textos().last().startsWith(
                     QString::fromUtf8("Erro na Geração dos Arquivos!\r\rDescrição do Erro: Geração cancelada pelo usuário.")),
                 cancela);
        // Whatever the answer, no temporary file is left in "saida".
        QVERIFY(aberto.semTemporarios());
        if (cancela) {
            QTRY_VERIFY(!aberto.janela.isVisible());
            QVERIFY(!aberto.gerador);
            QVERIFY(!QFile::exists(aberto.arquivoFinal()));
        } else {
            // On No, waits briefly to show that the window does not close later.
            QTest::qWait(50);
            QVERIFY(aberto.janela.isVisible());
            QVERIFY(aberto.gerador && aberto.gerador->isVisible());
        }
    }

    // A termination signal (session logout, kill) asks nothing: the run is
    // cancelled through its cancel path, then the window closes.
    void terminationCancelsTheRunWithoutQuestions() {
        ModuloTeste modulo;
        GeradorAberto aberto(modulo);
        // `Encerra` is the window's termination path, as a signal would trigger it.
        aberto.geraEDurante([&] { aberto.janela.Encerra(); });
        QVERIFY(modulo.dialogos.perguntas.empty());
        // The run ends through its cancel path, which reports the user cancel message.
        QVERIFY(modulo.dialogos.textos().last().contains(QString::fromUtf8("Geração cancelada pelo usuário.")));
        QTRY_VERIFY(!aberto.janela.isVisible());
        QVERIFY(aberto.semTemporarios());
    }

    // The desktop program as a process: SIGTERM ends it cleanly (exit 0,
    // its attachment closed) instead of being swallowed by the client library.
    void sigtermEndsTheDesktopProgram() {
        ModuloTeste modulo;
        // Counts user attachments other than the test's own connection, so it reaches 0 only when
        // the program's attachment has closed.
        const QString outras = QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 AND "
                                              "MON$ATTACHMENT_ID <> CURRENT_CONNECTION");
        QProcess qarpa;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the program run without a display.
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        qarpa.setProcessEnvironment(ambiente);
        // `--config` points the program at the fixture folder, so it attaches to the same
        // databases the test queries.
        qarpa.start(QStringLiteral(QARPA_DESKTOP), {QStringLiteral("--config"), modulo.bancos.pasta});
        QVERIFY(qarpa.waitForStarted());
        // Waits up to 60 s until the program has attached, a sign that its start-up has got far
        // enough.
        QTRY_VERIFY_WITH_TIMEOUT(modulo.consulta(outras).toInt() > 0, 60000);
        // The program replaces the library's handlers right after its start-up.
        for (int tentativa = 0; tentativa < 100 && qarpa.state() != QProcess::NotRunning; ++tentativa) {
            ::kill(static_cast<pid_t>(qarpa.processId()), SIGTERM);
            // Up to 100 signals, 300 ms apart, cover the time before the program's own handlers
            // are installed.
            qarpa.waitForFinished(300);
        }
        QCOMPARE(qarpa.state(), QProcess::NotRunning);
        // A normal exit with code 0, not a death by the signal.
        QCOMPARE(qarpa.exitStatus(), QProcess::NormalExit);
        QCOMPARE(qarpa.exitCode(), 0);
        // No other attachment is left, so the program closed its own on exit.
        QCOMPARE(modulo.consulta(outras), QStringLiteral("0"));
    }

    // Each register button opens its window modally; it is gone once closed.
    void registerButtonsOpenTheirWindows() {
        ModuloTeste modulo;
        TFrmPrincipalPA8& janela = modulo.inicia();
        for (const auto& [botao, nome] : {std::pair{"btncargo", "FrmCargos"}, std::pair{"btnreceita", "FrmReceitaFundeb"},
                                          std::pair{"BtnLicit", "FrmCadLic"}}) {
            QString aberta;
            // Queued before the click. It runs inside the modal window's event loop, records the
            // window's name and closes it with BtnSair.
            QTimer::singleShot(0, [&aberta] {
                QWidget* modal = QApplication::activeModalWidget();
                QVERIFY(modal);
                aberta = modal->objectName();
                Clica(*modal, "BtnSair");
            });
            Clica(janela, botao);
            QCOMPARE(aberta, QString::fromLatin1(nome));
            // No `QDialog` child remains after the window has closed.
            QVERIFY(!janela.findChild<QDialog*>());
        }
    }

    void waitWindow() {
        {
            TfrmAguardeVista aguarde;
            // Constructing the wait window sets the global `frmAguardeVista` to it.
            QCOMPARE(frmAguardeVista, &aguarde);
            QCOMPARE(aguarde.size(), QSize(400, 100));
            QVERIFY(aguarde.windowFlags() & Qt::FramelessWindowHint);
            QCOMPARE(aguarde.findChild<QLabel*>(QStringLiteral("lblCaption"))->text(), QStringLiteral("Aguarde..."));
            QCOMPARE(aguarde.findChild<QLabel*>(QStringLiteral("Lmens1"))->text(), QStringLiteral("..."));
            aguarde.defineCaption(QStringLiteral("Aguarde...\rCalculando"));
            // `\r` in the caption is shown as a line break.
            QCOMPARE(aguarde.lblCaption->text(), QStringLiteral("Aguarde...\nCalculando"));

            aguarde.show();
            // The progress bar stays hidden until some code makes it visible.
            QVERIFY(!aguarde.findChild<QProgressBar*>(QStringLiteral("PROGRESS"))->isVisible());
            // Showing the wait window sets the wait cursor, and hiding it removes the cursor.
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            aguarde.hide();
            QVERIFY(!QApplication::overrideCursor());
            // Shown again so that the end of the scope destroys it while visible; the checks below
            // show that destruction clears the global pointer and the cursor.
            aguarde.show();
        }
        QVERIFY(!frmAguardeVista);
        QVERIFY(!QApplication::overrideCursor());
    }

    void municipalityGateOfTheEntityRegister_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("abertas");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("code set") << QStringLiteral("187") << QStringList{"FrmEntidade"} << QStringList{};
        // 0 counts as a code that is set, and only NULL closes the gate.
        QTest::newRow("0 passes") << QStringLiteral("0") << QStringList{"FrmEntidade"} << QStringList{};
        QTest::newRow("empty: the municipality window instead")
            << QStringLiteral("NULL") << QStringList{"FrmMunic"}
            << QStringList{QString::fromUtf8("Informe Primeiro o Código do Municipio!!!")};
    }

    void municipalityGateOfTheEntityRegister() {
        QFETCH(QString, codigo);
        QFETCH(QStringList, abertas);
        QFETCH(QStringList, textos);
        ModuloTeste modulo;
        // The value is inserted unquoted, so "NULL" becomes SQL NULL.
        ExecutaSqlTeste(modulo.bancos.host, QStringLiteral("UPDATE CADCLI SET COD_MUNIC = %1; COMMIT;").arg(codigo));
        ModaisRoteirizados modais;
        // The handler leaves the modal window alone; the window's name is still recorded in
        // `abertas`.
        modais.proximo([](QDialog&) {});
        TFrmPrincipalPA8& principal = modulo.inicia();
        Clica(principal, "btnentidade");
        QCOMPARE(modais.abertas, abertas);
        QCOMPARE(modulo.dialogos.textos(), textos);
        if (!textos.isEmpty()) {
            QCOMPARE(modulo.dialogos.caixas[0].icone, Icone::Nenhum);
            // The box carries the application's display name as its title.
            QCOMPARE(modulo.dialogos.caixas[0].titulo, QApplication::applicationDisplayName());
        }
    }

    // The code cleared in the municipality window is stored empty; the entity
    // register then sends the user back to the municipality window.
    void clearedMunicipalityCodeClosesTheGate() {
        ModuloTeste modulo;
        ModaisRoteirizados modais;
        // In the municipality window: edit, clear the code field, confirm, then leave.
        modais.proximo([](QDialog& janela) {
            Clica(janela, "BtnAltera");
            janela.findChild<QLineEdit*>(QStringLiteral("DBEdit1"))->clear();
            Clica(janela, "btnok");
            Clica(janela, "BtnSair");
        });
        // A second handler for the municipality window that the entity register opens instead of
        // its own.
        modais.proximo([](QDialog&) {});
        TFrmPrincipalPA8& principal = modulo.inicia();
        Clica(principal, "btnmun");
        // COALESCE turns a NULL code into the text "NULL", telling it apart from an empty value.
        QCOMPARE(modulo.consulta(QStringLiteral("SELECT COALESCE(CAST(COD_MUNIC AS VARCHAR(9)), 'NULL') FROM CADCLI")),
                 QStringLiteral("NULL"));
        Clica(principal, "btnentidade");
        QCOMPARE(modais.abertas, (QStringList{"FrmMunic", "FrmMunic"}));
        QCOMPARE(modulo.dialogos.textos(),
                 (QStringList{"Registro alterado com sucesso!!!",
                              QString::fromUtf8("Informe Primeiro o Código do Municipio!!!")}));
        // No modal window opened beyond the two handled here.
        QVERIFY(modais.inesperadas.isEmpty());
    }

    void unhandledErrorsReachTheApplicationHandler() {
        DialogosRoteirizados dialogos;
        AcoesGravadas acoes;
        TfrmAppException tratador(dialogos, acoes);
        // The handler is installed on the running application and removed again at the end, so
        // later tests do not use it.
        static_cast<AplicacaoQarpa*>(qApp)->Liga_AppException(&tratador);
        QPushButton botao;
        QString erro;
        QObject::connect(&botao, &QPushButton::clicked, [&erro] {
            // The first click throws `Abortado`, which shows no box.
            if (erro.isEmpty()) throw Abortado();
            // The second click throws a dataset error, whose text the handler shows in Portuguese.
            throw ErroDataset(erro);
        });
        QTest::mouseClick(&botao, Qt::LeftButton);
        QVERIFY(dialogos.caixas.empty());
        erro = QStringLiteral("Field 'NOME' must have a value");
        QTest::mouseClick(&botao, Qt::LeftButton);
        QCOMPARE(dialogos.textos(), QStringList{QStringLiteral("O Campo 'NOME' deve ser preenchido!!")});
        static_cast<AplicacaoQarpa*>(qApp)->Liga_AppException(nullptr);
    }

    void dialogSeamShowsRealBoxes() {
        // What the shown box looked like, filled in by the responder.
        struct Vista {
            QString titulo, texto;
            QMessageBox::Icon icone = QMessageBox::NoIcon;
            QMessageBox::StandardButton padrao = QMessageBox::NoButton;
        } vista;
        // Reads the box once it is shown, then presses one of its buttons.
        auto responde = [&vista](QMessageBox::StandardButton botao) {
            // Fires once the box's own event loop runs. If the active modal is not a
            // `QMessageBox`, it does nothing.
            QTimer::singleShot(0, [&vista, botao] {
                auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!caixa) return;
                vista = {caixa->windowTitle(), caixa->text(), caixa->icon(),
                         caixa->standardButton(caixa->defaultButton())};
                caixa->button(botao)->click();
            });
        };
        DialogosQt dialogos;
        responde(QMessageBox::Yes);
        QVERIFY(dialogos.confirma(QString::fromUtf8("Atenção"), QStringLiteral("Linha 1\rLinha 2")));
        QCOMPARE(vista.texto, QStringLiteral("Linha 1\nLinha 2"));
        // The confirmation box defaults to No.
        QCOMPARE(vista.padrao, QMessageBox::No);
        responde(QMessageBox::No);
        QVERIFY(!dialogos.confirma(QString::fromUtf8("Atenção"), QStringLiteral("?")));

        responde(QMessageBox::Ok);
        // `Icone::Erro` is shown as a Critical box, and `\r\r` as a blank line.
        dialogos.mensagem({QStringLiteral("Erro"), QStringLiteral("A\r\rB"), Icone::Erro, Dono::Nenhum});
        QCOMPARE(vista.titulo, QStringLiteral("Erro"));
        QCOMPARE(vista.texto, QStringLiteral("A\n\nB"));
        QCOMPARE(vista.icone, QMessageBox::Critical);
    }

    void reconnectionOpensANewAttachment() {
        ModuloTeste modulo;
        // Opened explicitly, because no main window was started to open it.
        modulo.dm->Conexao.Open();
        const QString sql = QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE");
        const QString antes = modulo.consulta(sql);
        // A new `AcoesPrograma` reconnects the data module's connection, and `CURRENT_CONNECTION`
        // then differs, showing a new attachment.
        AcoesPrograma().ReconectaConexao();
        QVERIFY(modulo.dm->Conexao.Connected());
        QVERIFY(modulo.consulta(sql) != antes);
    }
};

int main(int argc, char** argv) {
    // The tests cast `qApp` to `AplicacaoQarpa`, so the application must be of that type.
    qarpa::AplicacaoQarpa aplicacao(argc, argv);
    PrincipalTest teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "PrincipalTest.moc"
