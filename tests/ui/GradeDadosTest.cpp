// The data-aware grid over an in-memory dataset: current rows kept in step,
// editing posted when the row is left, an integer column refusing text
// through the application handler, sorting by title clicks, and the colours
// of the cells as painted.
#include "app/AplicacaoQarpa.h"
#include "errors/TfrmAppException.h"
#include "ui/DialogosRoteirizados.h"
#include "ui/DigitaNaGrade.h"
#include "ui/GradeDados.h"

#include <QHeaderView>
#include <QTest>

using namespace qarpa;
using namespace qarpa::teste;

namespace {

// Builds a three-row dataset and a grid over it inside a shown window, shared by every test below.
struct Grade {
    Dataset dataset{QStringLiteral("CdsTeste")};
    GradeDados* grade;
    QWidget janela;

    Grade() {
        // The rows are loaded as Bia/2, Caio/1, Ana/3, so neither names nor codes start in order
        // and every sort has a visible effect.
        dataset.carrega({{QStringLiteral("CODIGO"), TipoCampo::Inteiro, 0, true},
                         {QStringLiteral("NOME"), TipoCampo::Texto, 20},
                         {QStringLiteral("OBS"), TipoCampo::Memo}},
                        {{QStringLiteral("2"), QStringLiteral("Bia"), QStringLiteral("b")},
                         {QStringLiteral("1"), QStringLiteral("Caio"), QStringLiteral("a")},
                         {QStringLiteral("3"), QStringLiteral("Ana"), QStringLiteral("c")}});
        grade = new GradeDados(dataset,
                               {{QStringLiteral("CODIGO"), QString::fromUtf8("Código"), 0, true},
                                {QStringLiteral("NOME"), QStringLiteral("Nome"), 120, true, true},
                                {QStringLiteral("OBS"), QStringLiteral("Obs")}},
                               &janela);
        janela.resize(400, 200);
        grade->resize(400, 200);
        janela.show();
        // Waiting for the window to be exposed matters: later checks click header sections and
        // read painted pixels.
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
    }

    QStringList nomes() {
        QStringList lista;
        // Names are read from column 1 of the grid's own model, so they show the order the grid
        // displays, not the order the dataset was loaded in.
        for (int linha = 0; linha < grade->model()->rowCount(); ++linha)
            lista << grade->model()->index(linha, 1).data().toString();
        return lista;
    }
    void clicaTitulo(int coluna) {
        QHeaderView* titulos = grade->horizontalHeader();
        // The click lands 5 pixels inside the section's left edge, at the header's mid-height.
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                          QPoint(titulos->sectionViewportPosition(coluna) + 5, titulos->height() / 2));
    }
    QColor corDaCelula(int linha, int coluna) {
        // The colour is read just inside the cell's top-left corner from a fresh grab of the
        // viewport, so it is what was actually painted.
        const QPoint canto = grade->visualRect(grade->model()->index(linha, coluna)).topLeft() + QPoint(3, 3);
        return grade->viewport()->grab().toImage().pixelColor(canto);
    }
};

}  // namespace

class GradeDadosTest : public QObject {
    Q_OBJECT

private slots:
    void acompanhaODatasetNosDoisSentidos() {
        Grade g;
        QCOMPARE(g.grade->currentIndex().row(), 0);
        // Row index 2 of the grid is record 3 of the dataset, since recNo counts from 1.
        g.grade->setCurrentIndex(g.grade->model()->index(2, 1));
        QCOMPARE(g.dataset.recNo(), 3);
        g.dataset.primeiro();
        QCOMPARE(g.grade->currentIndex().row(), 0);
        QCOMPARE(g.grade->currentIndex().column(), 1);  // the column stays
        g.dataset.ultimo();
        QCOMPARE(g.grade->currentIndex().row(), 2);
        // Only the current row's vertical header shows the triangle marker; the other rows'
        // headers are empty.
        QCOMPARE(g.grade->model()->headerData(2, Qt::Vertical).toString(), QString::fromUtf8("\u25B6"));
        QVERIFY(g.grade->model()->headerData(0, Qt::Vertical).toString().isEmpty());
        // Closing and reloading with a single row puts the grid back on row 0.
        g.dataset.fechar();
        g.dataset.carrega(g.dataset.campos(), {{QStringLiteral("9"), QStringLiteral("Nova"), {}}});
        QCOMPARE(g.grade->currentIndex().row(), 0);
    }

    void edicaoSoComAsOpcoesDeEdicaoEGravadaAoDeixarALinha() {
        Grade g;
        // Before setEdicao(true) no editor opens in any column.
        QVERIFY(!DigitaNaGrade(*g.grade, 0, 1, QStringLiteral("Zeca")));  // the browse set: read-only
        g.grade->setEdicao(true);
        QVERIFY(!DigitaNaGrade(*g.grade, 0, 2, QStringLiteral("x")));  // a column that is not editable
        QVERIFY(DigitaNaGrade(*g.grade, 0, 1, QStringLiteral("Zeca")));
        // The typed text leaves the dataset in edit state with nothing pending; the Down key
        // leaves the row, which posts the change, moves to record 2 and leaves one pending change
        // whose NOME value is Zeca.
        QCOMPARE(g.dataset.estado(), EstadoDataset::Edicao);
        QCOMPARE(g.dataset.alteracoesPendentes(), 0);
        QTest::keyClick(g.grade, Qt::Key_Down);
        QCOMPARE(g.dataset.recNo(), 2);
        QCOMPARE(g.dataset.alteracoesPendentes(), 1);
        QCOMPARE(g.dataset.alteracoes()[0].atuais[1], QStringLiteral("Zeca"));
        QCOMPARE(g.nomes(), (QStringList{"Zeca", "Caio", "Ana"}));
    }

    // The letters never reach the integer cell: its editor refuses them as they are typed.
    void inteiroRecusaLetrasAoDigitar() {
        DialogosRoteirizados dialogos;
        AcoesGravadas acoes;
        TfrmAppException tratador(dialogos, acoes);
        // The handler with scripted dialogs is attached to the application, so any error raised
        // while typing would appear in dialogos.caixas; it is detached at the end.
        static_cast<AplicacaoQarpa*>(qApp)->Liga_AppException(&tratador);
        Grade g;
        g.grade->setEdicao(true);
        // DigitaNaGrade returns true because the editor opens, but the editor refuses the letters,
        // so the cell and the dataset keep 1 and no box appears.
        QVERIFY(DigitaNaGrade(*g.grade, 1, 0, QStringLiteral("abc")));
        QCoreApplication::processEvents();
        QVERIFY(dialogos.caixas.empty());
        QCOMPARE(g.dataset.texto(QStringLiteral("CODIGO")), QStringLiteral("1"));
        QCOMPARE(g.grade->model()->index(1, 0).data().toString(), QStringLiteral("1"));
        static_cast<AplicacaoQarpa*>(qApp)->Liga_AppException(nullptr);
    }

    void cliqueNoTituloOrdenaEIgnoraMemo() {
        Grade g;
        g.clicaTitulo(1);  // ordering off by default
        QCOMPARE(g.nomes(), (QStringList{"Bia", "Caio", "Ana"}));
        g.grade->setOrdenaPorTitulo(true);
        // A first click on a column sorts ascending and each repeat on that column flips
        // direction. Column 0 by code gives 1, 2, 3 (Caio, Bia, Ana); the memo click changes
        // nothing, and the next click on column 0 gives 3, 2, 1.
        const std::pair<int, QStringList> cliques[] = {
            {1, {"Ana", "Bia", "Caio"}}, {1, {"Caio", "Bia", "Ana"}}, {1, {"Ana", "Bia", "Caio"}},
            {0, {"Caio", "Bia", "Ana"}}, {2, {"Caio", "Bia", "Ana"}},  // memo: ignored
            {0, {"Ana", "Bia", "Caio"}},
        };
        for (const auto& [coluna, nomes] : cliques) {
            g.clicaTitulo(coluna);
            QCOMPARE(g.nomes(), nomes);
        }
        g.dataset.ultimo();
        g.clicaTitulo(2);
        // The ignored memo click leaves the dataset on record 3, while a real sort goes to record
        // 1 and grid row 0.
        QCOMPARE(g.dataset.recNo(), 3);  // the ignored click does not move
        g.clicaTitulo(1);
        QCOMPARE(g.dataset.recNo(), 1);  // a sort moves to the first row
        QCOMPARE(g.grade->currentIndex().row(), 0);
    }

    void coresDasCelulas() {
        Grade g;
        g.grade->setCurrentIndex(g.grade->model()->index(2, 0));
        // Rows 0 and 1 alternate background colours in column 0, column 1 is painted silver even
        // in the current row, and the current cell has its own colour. Turning row selection on
        // spreads the current-cell colour across the whole row.
        QCOMPARE(g.corDaCelula(0, 0), QColor(239, 239, 230));
        QCOMPARE(g.corDaCelula(1, 0), QColor(247, 247, 239));
        QCOMPARE(g.corDaCelula(0, 1), QColor(192, 192, 192));  // silver column
        QCOMPARE(g.corDaCelula(2, 0), QColor(247, 222, 156));  // the current cell
        QCOMPARE(g.corDaCelula(2, 1), QColor(192, 192, 192));
        g.grade->setSelecaoLinha(true);
        QCOMPARE(g.corDaCelula(2, 1), QColor(247, 222, 156));  // the whole current row
    }
};

int main(int argc, char** argv) {
    // AplicacaoQarpa is built here in place of QTEST_MAIN so that qApp is that class, which the
    // static_cast in inteiroRecusaLetrasAoDigitar relies on.
    qarpa::AplicacaoQarpa aplicacao(argc, argv);
    GradeDadosTest teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "GradeDadosTest.moc"
