// The terms window driven by object names on a fixture database: the
// period presets, the checks of an add in their order, exact removal,
// replication, and the mends (entity checked on add, typed entity as a
// value, a refused add leaving nothing behind).
#include "JanelasTeste.h"

#include "registers/TFrmRelaciona.h"
#include "ui/EditData.h"
#include "ui/ModaisRoteirizados.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>

using namespace qarpa;
using namespace qarpa::teste;

namespace {

// Finds a period radio button inside the box by its visible text. qFatal stops the run when no
// button matches, so a renamed item cannot pass silently.
QRadioButton* ItemPeriodo(QWidget* janela, const char* item) {
    for (QRadioButton* botao : Componente<QWidget>(janela, "box")->findChildren<QRadioButton*>())
        if (botao->text() == QString::fromUtf8(item)) return botao;
    qFatal("no period item %s", item);
}

// Wraps one shown terms window with its fixture. t is declared before janela, so it is already
// bound when janela is built from t.dm.
struct Janela {
    explicit Janela(JanelasTeste& t) : t(t), janela(*t.dm) { Mostra(janela); }

    EditData* data(const char* nome) { return Componente<EditData>(&janela, nome); }
    QLineEdit* entidade() { return Componente<QLineEdit>(&janela, "EditEmpresa"); }
    // A null period skips the radio click and leaves the current choice. The first refusal relies
    // on no period having been chosen yet.
    void preenche(const char* periodo, const QString& empresa, const QString& inicio, const QString& fim) {
        if (periodo) ItemPeriodo(&janela, periodo)->click();
        entidade()->setText(empresa);
        // Dates go in as typed text, so empty and invalid dates reach the window's own checks.
        data("DtIni")->setTexto(inicio);
        data("DtFim")->setTexto(fim);
    }
    // Counts every term in the table, not just the grid's rows.
    int termos() { return t.consulta("SELECT COUNT(*) FROM QARPA_RELCARGO").toInt(); }
    // value() returns an empty string when no box was shown, where last() would fail on an empty
    // list.
    QString ultimaCaixa() { return t.dialogos.textos().value(t.dialogos.textos().size() - 1); }

    JanelasTeste& t;
    TFrmRelaciona janela;
};

}  // namespace

class TFrmRelacionaTest : public QObject {
    Q_OBJECT
private slots:
    void periodoPresetaAsDatas();
    void janelaAumentaEAsListasUsamOEspaco();
    void inclusaoChecaNaOrdem();
    void inclusaoRecusadaNaoDeixaResto();
    void exclusaoTiraOsTermosIguais();
    void incluiEExcluiPeloTeclado();
    void replicaParaAsOutrasEntidades();
    void titulosOrdenamELookupPreencheAEntidade();
};

// Each period presets both dates and stores its own code; the term added
// becomes the current row of the list, in view.
// The window can be enlarged (maximise button, size grip) and its lists take
// the room: on a 1366-pixel screen every column of the terms, the end date
// included, is in view without a horizontal scroll.
void TFrmRelacionaTest::janelaAumentaEAsListasUsamOEspaco() {
    JanelasTeste t;
    Janela j(t);
    auto* termos = Componente<QTableView>(&j.janela, "DBGrid1");
    // True when the horizontal scroll bar has no range and the last column ends inside the
    // viewport.
    const auto cabeTudo = [termos] {
        const int ultima = termos->model()->columnCount() - 1;
        return termos->horizontalScrollBar()->maximum() == 0 &&
               termos->columnViewportPosition(ultima) + termos->columnWidth(ultima) <= termos->viewport()->width();
    };
    QVERIFY(j.janela.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(j.janela.isSizeGripEnabled());
    const int larguraAntes = termos->width();
    // The width the window gains: a window 1000 pixels wide gains 366.
    const int aMais = 1366 - j.janela.width();
    j.janela.resize(1366, 700);
    // Lets the resize and relayout run before any width is read.
    QCoreApplication::processEvents();
    // The terms grid grows by exactly the window's gain, so it follows the window's width.
    QCOMPARE(termos->width(), larguraAntes + aMais);
    QVERIFY(cabeTudo());
}

void TFrmRelacionaTest::periodoPresetaAsDatas() {
    // Each row pairs a period item with the dates it presets and the QUADR code it stores. LOA,
    // for example, presets 01/01/2016 for both dates and stores 901.
    const struct {
        const char* item;
        QDate inicio;
        QDate fim;
        int quadr;
    } periodos[] = {
        {"LOA", {2016, 1, 1}, {2016, 1, 1}, 901},
        {"1º QUADRIMESTRE", {2016, 1, 1}, {2016, 4, 30}, 401},
        {"2º QUADRIMESTRE", {2016, 5, 1}, {2016, 8, 31}, 402},
        {"3º QUADRIMESTRE", {2016, 9, 1}, {2016, 12, 31}, 403},
        {"BALANÇO GERAL", {2016, 1, 1}, {2016, 12, 31}, 999},
    };
    JanelasTeste t;
    Janela j(t);
    // The start date is empty before any period is chosen.
    QVERIFY(j.data("DtIni")->vazia());
    auto* termos = Componente<QTableView>(&j.janela, "DBGrid1");
    for (const auto& periodo : periodos) {
        ItemPeriodo(&j.janela, periodo.item)->click();
        QCOMPARE(j.data("DtIni")->data(), periodo.inicio);
        QCOMPARE(j.data("DtFim")->data(), periodo.fim);
        j.entidade()->setText(QStringLiteral("2"));
        // Counts terms matching every field exactly. Comparing with the count before the add keeps
        // the check valid even if the fixture already holds such a term.
        const QString iguais = QStringLiteral("SELECT COUNT(*) FROM QARPA_RELCARGO WHERE CODIGO = 1 AND EMPRESA = 2 "
                                              "AND QUADR = %1 AND DATAINICIO = '%2' AND DATAFIM = '%3'")
                                   .arg(periodo.quadr)
                                   .arg(periodo.inicio.toString(Qt::ISODate), periodo.fim.toString(Qt::ISODate));
        const int antes = t.consulta(iguais).toInt();
        Clica(&j.janela, "RzBitBtn2");
        QCOMPARE(t.consulta(iguais).toInt(), antes + 1);
        // The record just written carries the period's code and entity 2.
        QCOMPARE(j.janela.CdsGrava.texto(QStringLiteral("QUADR")).toInt(), periodo.quadr);
        QCOMPARE(j.janela.CdsGrava.texto(QStringLiteral("EMPRESA")), QStringLiteral("2"));
        // The grid's current row follows the written record's position, and that row is scrolled
        // into view.
        QCOMPARE(termos->currentIndex().row(), j.janela.CdsGrava.posicaoAtual());
        QVERIFY(termos->viewport()->rect().contains(termos->visualRect(termos->currentIndex())));
    }
    // EscolhePeriodo maps a stored code back to its item: 403 checks 3º QUADRIMESTRE.
    j.janela.EscolhePeriodo(QStringLiteral("403"));
    QVERIFY(ItemPeriodo(&j.janela, "3º QUADRIMESTRE")->isChecked());
    // The window has no close button of its own: Esc closes it.
    QTest::keyClick(&j.janela, Qt::Key_Escape);
    QVERIFY(!j.janela.isVisible());
}

// Each refusal fills every field checked before its own with valid values. The message therefore
// shows which check runs at that place in the order, and none of them may add a term.
void TFrmRelacionaTest::inclusaoChecaNaOrdem() {
    JanelasTeste t;
    Janela j(t);
    ModaisRoteirizados modais;  // a lookup opened on leaving the entity field is cancelled
    const int antes = j.termos();
    const struct {
        const char* periodo;
        const char* empresa;
        const char* inicio;
        const char* fim;
        const char* caixa;
    } recusas[] = {
        {nullptr, "2", "01/01/2016", "01/01/2016", "Selecione o Tipo de Balancete!"},
        {"LOA", " ", "01/01/2016", "01/01/2016", "Selecione a Entidade!"},
        {"LOA", "99", "01/01/2016", "01/01/2016", "Entidade não Cadastrada!"},
        {"LOA", "1' OR '1' = '1", "01/01/2016", "01/01/2016", "Entidade não Cadastrada!"},
        {"LOA", "2", "", "01/01/2016", "Selecione a Data Inicial!"},
        {"LOA", "2", "01/01/2016", "", "Selecione a Data Final!"},
        {"LOA", "2", "31/02/2016", "01/03/2016", "A Data Inicial \"31/02/2016\" não é uma data válida!"},
        {"LOA", "2", "01/01/2016", "31/02/2016", "A Data Final \"31/02/2016\" não é uma data válida!"},
        {"LOA", "2", "02/01/2016", "01/01/2016", "A Data Final não pode ser menor que a Data Inicial!"},
    };
    // The entity text with quotes is refused just as 99 is, since it matches no registered entity.
    for (const auto& recusa : recusas) {
        j.preenche(recusa.periodo, QString::fromLatin1(recusa.empresa), QString::fromLatin1(recusa.inicio),
                   QString::fromLatin1(recusa.fim));
        Clica(&j.janela, "RzBitBtn2");
        QCOMPARE(j.ultimaCaixa(), QString::fromUtf8(recusa.caixa));
        // Every refusal box is titled Atenção.
        QCOMPARE(t.dialogos.caixas.back().titulo, QString::fromUtf8("Atenção"));
    }
    // After the nine refusals the table holds as many terms as before.
    QCOMPARE(j.termos(), antes);

    j.preenche("LOA", QStringLiteral("2"), QStringLiteral("03/02/2016"), QStringLiteral("03/02/2016"));
    // A valid add shows no box, checked by comparing the box count before and after.
    const int caixas = int(t.dialogos.caixas.size());
    Clica(&j.janela, "RzBitBtn2");
    QCOMPARE(int(t.dialogos.caixas.size()), caixas);
    QCOMPARE(j.termos(), antes + 1);
    // The new term has CODIGO 1, QUADR 901 for LOA and the typed dates in ISO form.
    QCOMPARE(t.consulta("SELECT CODIGO FROM QARPA_RELCARGO WHERE EMPRESA = 2 AND DATAINICIO = '2016-02-03' "
                        "AND DATAFIM = '2016-02-03' AND QUADR = 901"),
             QStringLiteral("1"));
    // The grid gains the row too.
    QCOMPARE(Componente<QTableView>(&j.janela, "DBGrid1")->model()->rowCount(), antes + 1);
}

// A refused add is not applied again by the next one; leaving the entity
// field checks the typed text as a value.
void TFrmRelacionaTest::inclusaoRecusadaNaoDeixaResto() {
    // The check constraint refuses any term for entity 3, so the first add fails in the database.
    JanelasTeste t;
    t.ddl("ALTER TABLE QARPA_RELCARGO ADD CONSTRAINT CK_TESTE CHECK (EMPRESA <> 3);");
    Janela j(t);
    const int antes = j.termos();
    j.preenche("LOA", QStringLiteral("3"), QStringLiteral("01/01/2016"), QStringLiteral("01/01/2016"));
    Clica(&j.janela, "RzBitBtn2");
    QCOMPARE(j.ultimaCaixa(), QStringLiteral("Erro ao Gravar os Dados!"));
    // Only the entity changes before the next add.
    j.entidade()->setText(QStringLiteral("2"));
    Clica(&j.janela, "RzBitBtn2");
    // One term is added, not two: the refused write was not kept pending and replayed.
    QCOMPARE(j.termos(), antes + 1);
    // Entity 3 still has the ten terms it started with.
    QCOMPARE(t.consulta("SELECT COUNT(*) FROM QARPA_RELCARGO WHERE EMPRESA = 3"), QStringLiteral("10"));

    ModaisRoteirizados modais;  // the lookup that follows the message is cancelled
    modais.proximo(Cancela());
    // Focus goes to the entity field first, so that moving it to DtIni below counts as leaving the
    // field.
    j.entidade()->setFocus();
    j.entidade()->setText(QStringLiteral("1' OR '1' = '1"));
    // Leaving the field checks the typed text as a value, and the quoted text matches no entity.
    Componente<EditData>(&j.janela, "DtIni")->setFocus();
    QCOMPARE(j.ultimaCaixa(), QString::fromUtf8("Entidade não Cadastrada!"));
    // Exactly one lookup opened after the message, and it was cancelled.
    QCOMPARE(modais.abertas.size(), 1);
}

void TFrmRelacionaTest::exclusaoTiraOsTermosIguais() {
    JanelasTeste t;
    // Only entity 2's terms for period 401 are kept.
    t.dm->SQL(QStringLiteral("DELETE FROM QARPA_RELCARGO WHERE EMPRESA <> 2 OR QUADR <> 401"));
    // CODIGO 3's rows are copied, so that person ends with two identical terms.
    t.dm->SQL(QStringLiteral("INSERT INTO QARPA_RELCARGO SELECT * FROM QARPA_RELCARGO WHERE CODIGO = 3"));
    Janela j(t);
    auto* grade = Componente<QTableView>(&j.janela, "DBGrid1");
    QCOMPARE(grade->model()->rowCount(), 3);  // person 3 twice, person 4 once
    // Makes current the row whose first column starts with ANTÔNIO.
    for (int linha = 0; linha < 3; ++linha)
        if (grade->model()->index(linha, 0).data().toString().startsWith(QString::fromUtf8("ANTÔNIO"))) {
            grade->setCurrentIndex(grade->model()->index(linha, 0));
            break;
        }
    // Removal takes out both identical terms at once and asks nothing.
    Clica(&j.janela, "RzBitBtn1");
    QVERIFY(t.dialogos.caixas.empty());
    QCOMPARE(grade->model()->rowCount(), 1);
    // Only CODIGO 4's term is left.
    QCOMPARE(t.consulta("SELECT CODIGO FROM QARPA_RELCARGO"), QStringLiteral("4"));

    // The second removal empties the table. The third finds nothing and says so.
    Clica(&j.janela, "RzBitBtn1");
    Clica(&j.janela, "RzBitBtn1");
    QCOMPARE(j.ultimaCaixa(), QStringLiteral("Não existem registros para Excluir!"));
}

// The icon buttons answer their keys: a term added and removed without the mouse.
void TFrmRelacionaTest::incluiEExcluiPeloTeclado() {
    JanelasTeste t;
    // Starts from an empty table, so the counts below are exact.
    t.dm->SQL(QStringLiteral("DELETE FROM QARPA_RELCARGO"));
    Janela j(t);
    j.preenche("1º QUADRIMESTRE", QStringLiteral("2"), QStringLiteral("01/01/2016"), QStringLiteral("30/04/2016"));
    QTest::keyClick(&j.janela, Qt::Key_I, Qt::AltModifier);
    QTRY_COMPARE(j.termos(), 1);
    QVERIFY(t.dialogos.caixas.empty());
    QTest::keyClick(&j.janela, Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(j.termos(), 0);
    QVERIFY(t.dialogos.caixas.empty());
}

void TFrmRelacionaTest::replicaParaAsOutrasEntidades() {
    JanelasTeste t;
    // Keeps only CODIGO 1's terms for period 402, then adds one for entity 3.
    t.dm->SQL(QStringLiteral("DELETE FROM QARPA_RELCARGO WHERE CODIGO <> 1 OR QUADR <> 402"));
    t.dm->SQL(QStringLiteral("INSERT INTO QARPA_RELCARGO VALUES (1, '2016-05-01', '2016-08-31', 402, 3)"));
    Janela j(t);
    // The next question is answered no and nothing is copied, so there are still two terms.
    t.dialogos.proximaResposta(false);
    j.janela.ReplicarClick();
    QCOMPARE(j.termos(), 2);
    // Answered yes, the term is copied to one entity, and entity 2 ends with one 402 term.
    t.dialogos.proximaResposta(true);
    j.janela.ReplicarClick();
    QCOMPARE(j.ultimaCaixa(), QString::fromUtf8("Relacionamento copiado para 1 Unidade(s)."));
    QCOMPARE(t.consulta("SELECT COUNT(*) FROM QARPA_RELCARGO WHERE EMPRESA = 2 AND QUADR = 402"), QStringLiteral("1"));
    // The grid shows all three terms.
    QCOMPARE(Componente<QTableView>(&j.janela, "DBGrid1")->model()->rowCount(), 3);
}

void TFrmRelacionaTest::titulosOrdenamELookupPreencheAEntidade() {
    JanelasTeste t;
    Janela j(t);
    auto* pessoas = Componente<QTableView>(&j.janela, "DBGrid2");
    // A click on column 1's title sorts ascending, and a second click sorts descending.
    ClicaTitulo(pessoas, 1);
    QCOMPARE(pessoas->model()->index(0, 1).data().toString(), QStringLiteral("ANA PAULA DE MORAES"));
    ClicaTitulo(pessoas, 1);
    QCOMPARE(pessoas->model()->index(0, 1).data().toString(), QString::fromUtf8("SEBASTIÃO RIBEIRO LIMA"));

    ModaisRoteirizados modais;
    // The first lookup picks row 2, and the second is cancelled.
    modais.proximo(EscolheLinha(2));
    modais.proximo(Cancela());
    Clica(&j.janela, "btnlocempresa");
    // Row 2 of the lookup fills the entity field with 3.
    QCOMPARE(j.entidade()->text(), QStringLiteral("3"));
    Clica(&j.janela, "btnlocempresa");  // cancelled: unchanged
    QCOMPARE(j.entidade()->text(), QStringLiteral("3"));
    // Both lookups opened.
    QCOMPARE(modais.abertas.size(), 2);
}

QTEST_MAIN(TFrmRelacionaTest)
#include "TFrmRelacionaTest.moc"
