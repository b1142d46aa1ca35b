// The file dialog speaks Portuguese on a machine set to English: the type of
// a folder and the modification dates, as its list shows them.
#include "common/TraducoesQt.h"
#include "ui/DialogoArquivo.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace qarpa;

class DialogoArquivoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The default locale is set to Brazilian Portuguese before the translations load, so dates
        // and names in the dialog follow it whatever the machine is set to; a failed load stops
        // the test at once.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QVERIFY(CarregaTraducoesQt(*qApp));
    }

    void pastaEDatasEmPortugues() {
        QTemporaryDir raiz;
        // An empty subfolder gives the list one known row, whose type column must read as a
        // folder.
        QVERIFY(QDir(raiz.path()).mkdir(QStringLiteral("saida")));
        DialogoArquivo dialogo(nullptr, QStringLiteral("Teste"));
        dialogo.setDirectory(raiz.path());
        dialogo.show();
        auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(lista);
        const QAbstractItemModel* modelo = lista->model();
        QModelIndex pasta;
        // The dialog's model fills in asynchronously, so QTRY_VERIFY repeats the match until the
        // "saida" row appears under the root index; the found index stays in pasta for the checks
        // on its columns.
        QTRY_VERIFY((pasta = modelo->match(modelo->index(0, 0, lista->rootIndex()), Qt::DisplayRole,
                                           QStringLiteral("saida"), 1, Qt::MatchExactly)
                                 .value(0))
                        .isValid());
        QCOMPARE(modelo->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Tipo"));
        QCOMPARE(pasta.siblingAtColumn(2).data().toString(), QStringLiteral("Pasta"));
        const QString data = pasta.siblingAtColumn(3).data().toString();
        // The date in column 3 must be a two-digit day and month, a four-digit year, then hours
        // and minutes; on a mismatch the actual text is printed.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$")).match(data).hasMatch(),
                 qPrintable(data));
    }
};

QTEST_MAIN(DialogoArquivoTest)
#include "DialogoArquivoTest.moc"
