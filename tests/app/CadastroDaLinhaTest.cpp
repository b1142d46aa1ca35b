// A double click on a pre-check line of a generator opened from the main
// window opens the register that puts it right, on what the line names: the
// entity register on the entity's row, the persons window whose terms window
// is preset on the entity and period.
#include "GeradorAberto.h"
#include "ModuloTeste.h"
#include "app/AplicacaoQarpa.h"
#include "fixtures/ExecutaSqlTeste.h"
#include "ui/LinhaDoMemo.h"
#include "ui/ModaisRoteirizados.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

using namespace qarpa;
using namespace qarpa::teste;

namespace {

QString Propriedade(QDialog& janela, const char* nome, const char* propriedade) {
    const QObject* componente = janela.findChild<QObject*>(QString::fromLatin1(nome));
    return componente ? componente->property(propriedade).toString() : QStringLiteral("<no %1>").arg(nome);
}

// What the user finds in a register opened: its name, then the entity the
// entity grid stands on, or the entity, period and dates preset in the terms
// window.
QString Vista(QDialog& janela) {
    QStringList vista{janela.objectName()};
    if (janela.objectName() == QLatin1String("FrmEntidade")) {
        const auto* grade = janela.findChild<QTableView*>(QStringLiteral("dbgrid1"));
        vista << grade->currentIndex().siblingAtColumn(0).data().toString();
    } else if (janela.objectName() == QLatin1String("FrmRelaciona")) {
        vista << Propriedade(janela, "EditEmpresa", "text") << Propriedade(janela, "box", "valor")
              << Propriedade(janela, "DtIni", "texto") << Propriedade(janela, "DtFim", "texto");
    }
    return vista.join(QLatin1Char(' '));
}

}  // namespace

class CadastroDaLinhaTest : public QObject {
    Q_OBJECT

private slots:
    void memoLineOpensItsRegisterOnWhatItNames_data() {
        QTest::addColumn<QString>("sql");      // the fixture change
        QTest::addColumn<QString>("periodo");  // of the run
        QTest::addColumn<QString>("linha");    // the start of the line double-clicked
        QTest::addColumn<QStringList>("vistas");
        QTest::newRow("I.0003 of entity 3")
            << "UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA IN (2, 3);" << "401"
            << QString::fromUtf8("Erro: I.0003 - Código do QAR deve ser informado para a Entidade 3-")
            << QStringList{"FrmEntidade 3"};
        QTest::newRow("the second line of I.0003 of entity 2")
            << "UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 2;" << "401"
            << QString::fromUtf8("Clique no botão Entidades") << QStringList{"FrmEntidade 2"};
        QTest::newRow("I.0005 of entity 2")
            << "UPDATE TABEMPRESA SET TIPO_TCE = NULL WHERE EMPRESA IN (2, 3);" << "401"
            << QString::fromUtf8("Erro: I.0005 - Código do Tipo de Entidade deve ser informado 2-")
            << QStringList{"FrmEntidade 2"};
        QTest::newRow("I.0006") << "UPDATE RECORC_DEDUCOES SET COD_TCE = NULL WHERE FICHA = 601;" << "401"
                                << "Erro: I.0006 - " << QStringList{"FrmReceitaFundeb"};
        QTest::newRow("I.0011 of entity 3 for 402")
            << "DELETE FROM QARPA_RELCARGO WHERE EMPRESA = 3 AND QUADR = 402;" << "402" << "Erro: I.0011 - "
            << QStringList{"FrmCargos", "FrmRelaciona 3 402 01/05/2016 31/08/2016"};
        QTest::newRow("I.0012 of entity 2 for 999")
            << "DELETE FROM QARPA_RELCARGO WHERE EMPRESA = 2 AND QUADR = 999;" << "999" << "Erro: I.0012 - "
            << QStringList{"FrmCargos", "FrmRelaciona 2 999 01/01/2016 31/12/2016"};
        QTest::newRow("I.0001") << "UPDATE CADCLI SET COD_MUNIC = NULL;" << "401" << "Erro: I.0001 - "
                                << QStringList{"FrmMunic"};
        QTest::newRow("I.0009 belongs to the accounting suite")
            << "DELETE FROM CONDIA_TCE WHERE IE = 2;" << "401" << "Erro: I.0009 - " << QStringList{};
    }

    void memoLineOpensItsRegisterOnWhatItNames() {
        QFETCH(QString, sql);
        QFETCH(QString, periodo);
        QFETCH(QString, linha);
        QFETCH(QStringList, vistas);
        ModuloTeste modulo;
        ExecutaSqlTeste(modulo.bancos.host, sql + QStringLiteral(" COMMIT;"));
        ModaisRoteirizados modais;
        QStringList vistos;
        for (qsizetype i = 0; i < vistas.size(); ++i)
            modais.proximo([&vistos](QDialog& janela) {
                vistos << Vista(janela);
                if (janela.objectName() == QLatin1String("FrmCargos")) Clica(janela, "btnrelaciona");
            });
        GeradorAberto aberto(modulo, periodo);
        aberto.gera();

        QVERIFY2(DuploCliqueNaLinha(aberto.memo(), linha), qPrintable(aberto.memo().toPlainText()));
        QCOMPARE(vistos, vistas);
        QVERIFY(modais.inesperadas.isEmpty());
    }

    // "Pré-checar o ano" by its Alt key: every period's problems in the
    // memo, nothing written, and a line opens its register as a run's does.
    void yearPreCheckLineOpensItsRegister() {
        ModuloTeste modulo;
        ExecutaSqlTeste(modulo.bancos.host, "DELETE FROM QARPA_RELCARGO WHERE EMPRESA = 3 AND QUADR = 403; COMMIT;");
        ModaisRoteirizados modais;
        QStringList vistos;
        for (int i = 0; i < 2; ++i)
            modais.proximo([&vistos](QDialog& janela) {
                vistos << Vista(janela);
                if (janela.objectName() == QLatin1String("FrmCargos")) Clica(janela, "btnrelaciona");
            });
        GeradorAberto aberto(modulo, QStringLiteral("401"));
        aberto.janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&aberto.janela));
        QWidget* periodo = aberto.gerador->findChild<QWidget*>(QStringLiteral("CbMes"));
        periodo->setFocus();
        QTest::keyClick(periodo, Qt::Key_C, Qt::AltModifier);
        // A button's shortcut clicks it after its pressed look.
        QTRY_VERIFY(!aberto.memo().toPlainText().isEmpty());

        const QStringList linhas = aberto.memo().toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(linhas.size(), 3);
        QVERIFY(linhas[0].startsWith(QString::fromUtf8("403 - 3º QUADRIMESTRE | 0003 - SERVIÇO AUTÔNOMO")));
        QVERIFY(linhas[0].contains(QStringLiteral(" | I.0011 | ")));
        QVERIFY(linhas[0].endsWith(QStringLiteral(" | Cargos")));
        QVERIFY(linhas[1].contains(QStringLiteral("| I.0012 |")));
        QVERIFY(linhas[2].startsWith(QString::fromUtf8("Pré-checagem do ano: 2 problema(s).")));
        QVERIFY(QDir(aberto.saida).entryList(QDir::Files).isEmpty());

        QVERIFY(DuploCliqueNaLinha(aberto.memo(), linhas[1]));
        QCOMPARE(vistos, (QStringList{"FrmCargos", "FrmRelaciona 3 403 01/09/2016 31/12/2016"}));
        QVERIFY(modais.inesperadas.isEmpty());
    }
};

int main(int argc, char** argv) {
    qarpa::AplicacaoQarpa aplicacao(argc, argv);
    CadastroDaLinhaTest teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "CadastroDaLinhaTest.moc"
