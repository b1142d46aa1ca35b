// The FUNDEB correlation driven by object names: F2 only while editing, the
// picker's nineteen codes with the synthetic ones refused, and one confirm
// storing all changed rows or none.
#include "JanelasTeste.h"

#include "registers/TFrmLocReceitaFundeb.h"
#include "registers/TFrmReceitaFundeb.h"
#include "ui/GradeDados.h"

#include <QPushButton>
#include <QTableView>

using namespace qarpa;
using namespace qarpa::teste;

namespace {

// F2 on a row of the correlation grid, answered in the picker by choosing
// the code (or cancelling when it is null).
void Escolhe(TFrmReceitaFundeb& janela, int linha, const char* codigo) {
    // Row and column 0 are made current first because F2 acts on the current cell. The row is a
    // grid position, not a ficha.
    auto* grade = Componente<QTableView>(&janela, "dbgrid1");
    grade->setCurrentIndex(grade->model()->index(linha, 0));
    // The answer is registered before F2 is pressed, because the picker is modal and nothing after
    // the key click runs until it closes.
    RespondeModal<TFrmLocReceitaFundeb>([codigo](TFrmLocReceitaFundeb& picker) {
        auto* lista = Componente<QTableView>(&picker, "dbgrid1");
        if (!codigo) return Clica(&picker, "btncancel");
        // Every row is scanned without a break. If the code is not found, the list stays on the
        // row the picker opened on, and OK confirms that row.
        for (int i = 0; i < lista->model()->rowCount(); ++i)
            if (lista->model()->index(i, 0).data().toString() == QLatin1String(codigo))
                lista->setCurrentIndex(lista->model()->index(i, 0));
        Clica(&picker, "btnok");
    });
    QTest::keyClick(grade, Qt::Key_F2);
}

// Reads the stored code of one deduction straight from the database, so the checks see what was
// committed, not what the grid shows.
QString CodTce(JanelasTeste& t, int ficha) {
    return t.consulta(QStringLiteral("SELECT COD_TCE FROM RECORC_DEDUCOES WHERE FICHA = %1").arg(ficha));
}

}  // namespace

class TFrmReceitaFundebTest : public QObject {
    Q_OBJECT
private slots:
    void pickerListaOsCodigos();
    void escolheAnaliticaERecusaSintetica();
    void confirmaGravaTodasOuNenhuma();
    void soPeloTeclado();
    void valoresComoNosRelatorios();
};

// The picker is built with no arguments and still lists nineteen rows. Checking the code on the
// last row catches a list cut short.
void TFrmReceitaFundebTest::pickerListaOsCodigos() {
    TFrmLocReceitaFundeb picker;
    picker.show();
    auto* lista = Componente<GradeDados>(&picker, "dbgrid1");
    QCOMPARE(lista->model()->rowCount(), 19);
    QCOMPARE(lista->model()->index(18, 0).data().toString(), QStringLiteral("9722010402"));
    // Rows 0 and 1 differ in text colour, blue against black.
    QCOMPARE(lista->corTexto(0), QColor(Qt::blue));
    QCOMPARE(lista->corTexto(1), QColor(Qt::black));
    // The descriptions read whole, up to the widest a column grows.
    QString maisLonga;
    for (int i = 0; i < lista->model()->rowCount(); ++i)
        if (lista->model()->index(i, 1).data().toString().size() > maisLonga.size())
            maisLonga = lista->model()->index(i, 1).data().toString();
    // QTRY_VERIFY retries because column widths can settle after the first show. The target is
    // capped at GradeDados::LarguraMaxima, so a description wider than that needs only the cap.
    QTRY_VERIFY(lista->columnWidth(1) >= std::min(lista->fontMetrics().horizontalAdvance(maisLonga),
                                                  GradeDados::LarguraMaxima));
    // The narrow third column must still fit its header text.
    QVERIFY(lista->columnWidth(2) >= lista->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("Tipo")));
}

void TFrmReceitaFundebTest::escolheAnaliticaERecusaSintetica() {
    JanelasTeste t;
    TFrmReceitaFundeb janela(*t.dm);
    janela.show();
    auto* grade = Componente<QTableView>(&janela, "dbgrid1");
    QCOMPARE(grade->model()->rowCount(), 3);  // 9520... is listed too
    QCOMPARE(grade->model()->index(0, 3).data().toString(),
             QString::fromUtf8("DEDUÇÃO DA COTA-PARTE DO FPM PARA FORMAÇÃO DO FUNDEB"));

    QTest::keyClick(grade, Qt::Key_F2);  // browsing: nothing opens
    QVERIFY(!QApplication::activeModalWidget());
    Clica(&janela, "BtnAlterar");
    // Row 2 holds ficha 603, row 1 ficha 602 and row 0 ficha 601, as the reads below show. Row 2
    // takes an analytic code.
    Escolhe(janela, 2, "9721010100");
    Escolhe(janela, 1, "9721010000");  // synthetic
    // The refusal is the only box so far: the accepted choice on row 2 raised none, and row 1
    // keeps 9722010101.
    QCOMPARE(t.dialogos.textos(), QStringList{QString::fromUtf8("Receita não pode ser sintética!!!")});
    // Cancelling leaves row 0 on 9721010201.
    Escolhe(janela, 0, nullptr);  // cancelled
    Clica(&janela, "btnok");
    QCOMPARE(t.dialogos.textos().last(), QStringLiteral("Registro(s) alterado(s) com sucesso!!!"));
    // Only after the confirm are the codes in the database: the chosen one on 603 and the
    // unchanged ones on 602 and 601.
    QCOMPARE(CodTce(t, 603), QStringLiteral("9721010100"));
    QCOMPARE(CodTce(t, 602), QStringLiteral("9722010101"));
    QCOMPARE(CodTce(t, 601), QStringLiteral("9721010201"));
    // Alter is enabled again, so the confirm ended the edit.
    QVERIFY(Componente<QPushButton>(&janela, "BtnAlterar")->isEnabled());
}

// A check constraint added for the test makes one row fail. The other changed row must then not be
// stored either.
void TFrmReceitaFundebTest::confirmaGravaTodasOuNenhuma() {
    JanelasTeste t;
    t.ddl("ALTER TABLE RECORC_DEDUCOES ADD CONSTRAINT CK_TESTE CHECK (COD_TCE <> '9722010200');");
    TFrmReceitaFundeb janela(*t.dm);
    janela.show();
    Clica(&janela, "BtnAlterar");
    Escolhe(janela, 0, "9721010202");
    Escolhe(janela, 2, "9722010200");  // refused by the database
    Clica(&janela, "btnok");
    QVERIFY(t.dialogos.textos().last().startsWith(
        QString::fromUtf8("Erro ao alterar o(s) registro(s)!!!\na alteração viola a regra CK_TESTE da tabela RECORC_DEDUCOES")));
    // Row 0's change to 9721010202 was valid but was not stored, because row 2 failed in the same
    // confirm.
    QCOMPARE(CodTce(t, 601), QStringLiteral("9721010201"));
    // OK stays enabled, so the window is still editing and keeps its pending changes.
    QVERIFY(Componente<QPushButton>(&janela, "btnok")->isEnabled());

    // Only row 2 is changed again. Row 0's earlier choice is still pending.
    Escolhe(janela, 2, "9722010401");
    Clica(&janela, "btnok");
    QCOMPARE(t.dialogos.textos().last(), QStringLiteral("Registro(s) alterado(s) com sucesso!!!"));
    // Both rows are stored together, including row 0's 9721010202 from before the failure.
    QCOMPARE(CodTce(t, 601), QStringLiteral("9721010202"));
    QCOMPARE(CodTce(t, 603), QStringLiteral("9722010401"));
}

// Alter, the picker (opened with the focus on its list, on the row's own
// code; Up, Up, Enter) and the confirm, all from the keyboard.
void TFrmReceitaFundebTest::soPeloTeclado() {
    JanelasTeste t;
    TFrmReceitaFundeb janela(*t.dm);
    Mostra(janela);
    auto* grade = Componente<QTableView>(&janela, "dbgrid1");
    // Alt+A is the keyboard route to BtnAlterar. QTRY waits for the button to grey out.
    QTest::keyClick(&janela, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(!Componente<QPushButton>(&janela, "BtnAlterar")->isEnabled());
    QVERIFY(grade->hasFocus());
    // Editing leaves the focus on the grid, on row 0, so the F2 below needs no click.
    QCOMPARE(grade->currentIndex().row(), 0);
    bool focoNaLista = false;
    QString codigoAoAbrir;
    RespondeModal<TFrmLocReceitaFundeb>([&](TFrmLocReceitaFundeb& picker) {
        auto* lista = Componente<QTableView>(&picker, "dbgrid1");
        focoNaLista = picker.focusWidget() == lista;
        // The picker's current code is read as it opens, to show it starts on the row's own code
        // rather than the first row.
        codigoAoAbrir = picker.CdsRec.texto(QStringLiteral("CODRE"));
        QTest::keyClick(lista, Qt::Key_Up);
        QTest::keyClick(lista, Qt::Key_Up);  // 9721010100, analytic
        QTest::keyClick(lista, Qt::Key_Return);
    });
    QTest::keyClick(grade, Qt::Key_F2);
    QVERIFY(focoNaLista);
    QCOMPARE(codigoAoAbrir, QStringLiteral("9721010201"));
    // The register is reactivated and waited for, so that Alt+C reaches it.
    janela.activateWindow();  // back from the picker
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QTest::keyClick(grade, Qt::Key_C, Qt::AltModifier);
    // On failure the dialog texts are printed, since a refused confirm shows up only as a box.
    QTRY_VERIFY2(!Componente<QPushButton>(&janela, "btnok")->isEnabled(), qPrintable(t.dialogos.textos().join('|')));
    // Two Up presses from 9721010201 landed on 9721010100, which is now stored for ficha 601.
    QCOMPARE(CodTce(t, 601), QStringLiteral("9721010100"));
}

// Amounts read as the reports print them, against the right edge of their column.
void TFrmReceitaFundebTest::valoresComoNosRelatorios() {
    JanelasTeste t;
    TFrmReceitaFundeb janela(*t.dm);
    Mostra(janela);
    auto* grade = Componente<GradeDados>(&janela, "dbgrid1");
    // Amounts use a dot for thousands and a comma before two decimals: 150000 shows as 150.000,00.
    QCOMPARE(grade->textoExibido(grade->model()->index(0, 4)), QStringLiteral("150.000,00"));
    QCOMPARE(grade->textoExibido(grade->model()->index(1, 4)), QStringLiteral("98.000,50"));
    // Column 1 is at least as wide as its header.
    QTRY_VERIFY(grade->columnWidth(1) >= grade->horizontalHeader()->fontMetrics().horizontalAdvance(
                                             QString::fromUtf8("Ficha Dedução")));
    // Widening column 4 to 240 pixels leaves room on both sides of the amount, so its alignment
    // shows.
    grade->setColumnWidth(4, 240);
    grade->scrollTo(grade->model()->index(0, 4));
    const QRect celula = grade->visualRect(grade->model()->index(0, 4));
    const QImage imagem = grade->viewport()->grab(celula).toImage();
    // A strip has ink if any pixel in it is darker than lightness 100 on QColor's 0 to 255 scale.
    const auto tinta = [&](int de, int ate) {
        for (int x = de; x < ate; ++x)
            for (int y = 0; y < imagem.height(); ++y)
                if (imagem.pixelColor(x, y).lightness() < 100) return true;
        return false;
    };
    // The left third is blank and the right third is inked, so the text sits against the right
    // edge.
    QVERIFY(!tinta(0, imagem.width() / 3));
    QVERIFY(tinta(imagem.width() * 2 / 3, imagem.width()));
}

QTEST_MAIN(TFrmReceitaFundebTest)
#include "TFrmReceitaFundebTest.moc"
