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
    auto* grade = Componente<QTableView>(&janela, "dbgrid1");
    grade->setCurrentIndex(grade->model()->index(linha, 0));
    RespondeModal<TFrmLocReceitaFundeb>([codigo](TFrmLocReceitaFundeb& picker) {
        auto* lista = Componente<QTableView>(&picker, "dbgrid1");
        if (!codigo) return Clica(&picker, "btncancel");
        for (int i = 0; i < lista->model()->rowCount(); ++i)
            if (lista->model()->index(i, 0).data().toString() == QLatin1String(codigo))
                lista->setCurrentIndex(lista->model()->index(i, 0));
        Clica(&picker, "btnok");
    });
    QTest::keyClick(grade, Qt::Key_F2);
}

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
};

void TFrmReceitaFundebTest::pickerListaOsCodigos() {
    TFrmLocReceitaFundeb picker;
    picker.show();
    auto* lista = Componente<GradeDados>(&picker, "dbgrid1");
    QCOMPARE(lista->model()->rowCount(), 19);
    QCOMPARE(lista->model()->index(18, 0).data().toString(), QStringLiteral("9722010402"));
    QCOMPARE(lista->corTexto(0), QColor(Qt::blue));
    QCOMPARE(lista->corTexto(1), QColor(Qt::black));
    QCOMPARE(lista->columnWidth(1), 380);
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
    Escolhe(janela, 2, "9721010100");
    Escolhe(janela, 1, "9721010000");  // synthetic
    QCOMPARE(t.dialogos.textos(), QStringList{QString::fromUtf8("Receita não pode ser sintética!!!")});
    Escolhe(janela, 0, nullptr);  // cancelled
    Clica(&janela, "btnok");
    QCOMPARE(t.dialogos.textos().last(), QStringLiteral("Registro(s) alterado(s) com sucesso!!!"));
    QCOMPARE(CodTce(t, 603), QStringLiteral("9721010100"));
    QCOMPARE(CodTce(t, 602), QStringLiteral("9722010101"));
    QCOMPARE(CodTce(t, 601), QStringLiteral("9721010201"));
    QVERIFY(Componente<QPushButton>(&janela, "BtnAlterar")->isEnabled());
}

void TFrmReceitaFundebTest::confirmaGravaTodasOuNenhuma() {
    JanelasTeste t;
    t.ddl("ALTER TABLE RECORC_DEDUCOES ADD CONSTRAINT CK_TESTE CHECK (COD_TCE <> '9722010200');");
    TFrmReceitaFundeb janela(*t.dm);
    janela.show();
    Clica(&janela, "BtnAlterar");
    Escolhe(janela, 0, "9721010202");
    Escolhe(janela, 2, "9722010200");  // refused by the database
    Clica(&janela, "btnok");
    QCOMPARE(t.dialogos.textos().last(), QStringLiteral("Erro ao alterar o(s) registro(s)!!!"));
    QCOMPARE(CodTce(t, 601), QStringLiteral("9721010201"));
    QVERIFY(Componente<QPushButton>(&janela, "btnok")->isEnabled());

    Escolhe(janela, 2, "9722010401");
    Clica(&janela, "btnok");
    QCOMPARE(t.dialogos.textos().last(), QStringLiteral("Registro(s) alterado(s) com sucesso!!!"));
    QCOMPARE(CodTce(t, 601), QStringLiteral("9721010202"));
    QCOMPARE(CodTce(t, 603), QStringLiteral("9722010401"));
}

QTEST_MAIN(TFrmReceitaFundebTest)
#include "TFrmReceitaFundebTest.moc"
