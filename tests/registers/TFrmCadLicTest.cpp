// The tender register driven by object names: values typed into the grid's
// court columns reach CADLIC or CADLICITACAO, exactly as typed, only when
// changed; a refused write keeps everything typed and stores nothing.
#include "JanelasTeste.h"

#include "registers/TFrmCadLic.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <memory>

using namespace qarpa;
using namespace qarpa::teste;

namespace {

// Types into a cell through its editor, as a user does.
void Digita(QTableView* grade, int linha, int coluna, const QString& texto) {
    const QModelIndex celula = grade->model()->index(linha, coluna);
    grade->setCurrentIndex(celula);
    grade->edit(celula);
    // After edit(), the editor is the focus widget and must be a QLineEdit inside the viewport. A
    // failed QVERIFY here returns from this helper only, not from the calling test.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor && editor->parent() == grade->viewport());
    editor->selectAll();
    // For empty text, Delete erases the selection, so the cell is cleared.
    if (texto.isEmpty()) QTest::keyClick(editor, Qt::Key_Delete);
    else QTest::keyClicks(editor, texto);
    // Return commits the editor's text to the model.
    QTest::keyClick(editor, Qt::Key_Return);
}

// The window shown on fixture databases, optionally changed first.
struct Janela {
    // Optional DDL runs through t.ddl before the window is built, so constraints are already in
    // place when the window reads the data.
    explicit Janela(const char* ddl = nullptr) {
        if (ddl) t.ddl(ddl);
        janela = std::make_unique<TFrmCadLic>(*t.dm, t.tratador);
        Mostra(*janela);
        grade = Componente<QTableView>(janela.get(), "dbgrid1");
    }
    // Declared before the window, so the fixture is built first and destroyed after the window.
    JanelasTeste t;
    std::unique_ptr<TFrmCadLic> janela;
    QTableView* grade;
};

}  // namespace

class TFrmCadLicTest : public QObject {
    Q_OBJECT
private slots:
    void listaENavegacao();
    void gravaNaTabelaCertaOQueMudou();
    void falhaNaoGravaNadaEMantemODigitado();
    void cancelaDescartaODigitado();
    void celulaRecusaOQueOArquivoNaoGuarda();
};

void TFrmCadLicTest::listaENavegacao() {
    Janela j;
    // Binds the three members by reference under short names.
    auto& [t, janela, grade] = j;
    QCOMPARE(grade->model()->rowCount(), 3);
    QCOMPARE(grade->model()->headerData(6, Qt::Horizontal).toString(), QString::fromUtf8("Cód. Licitação QAR"));
    QVERIFY(grade->columnWidth(6) >= 279);
    QCOMPARE(janela->windowTitle(), TDM::CaptionForm());
    QVERIFY(!Componente<QPushButton>(janela.get(), "btnok")->isEnabled());
    // The court column 5 is not editable while browsing.
    QVERIFY(!(grade->model()->flags(grade->model()->index(0, 5)) & Qt::ItemIsEditable));
    // The court columns are painted silver; the others take the row colour.
    const QImage pintada = grade->viewport()->grab().toImage();
    const auto cor = [&](int coluna) {
        return pintada.pixelColor(grade->visualRect(grade->model()->index(1, coluna)).topLeft() + QPoint(3, 3));
    };
    QCOMPARE(cor(5), QColor(192, 192, 192));
    QCOMPARE(cor(6), QColor(192, 192, 192));
    QCOMPARE(cor(1), QColor(247, 247, 239));
    QCOMPARE(Componente<QPlainTextEdit>(janela.get(), "DBMemo1")->toPlainText(),
             QString::fromUtf8("Pregão presencial de material de expediente."));

    ClicaTitulo(grade, 2);  // modality: DISPENSA, OBRA CONVITE, PREGÃO PRESENCIAL
    QCOMPARE(grade->model()->index(0, 0).data().toString(), QStringLiteral("2"));
    ClicaTitulo(grade, 2);  // again: still ascending
    QCOMPARE(grade->model()->index(0, 0).data().toString(), QStringLiteral("2"));
    // After sorting by modality, the last row is tender 1.
    QCOMPARE(grade->model()->index(2, 0).data().toString(), QStringLiteral("1"));
    // The memo follows the current row.
    grade->setCurrentIndex(grade->model()->index(1, 0));
    QCOMPARE(Componente<QPlainTextEdit>(janela.get(), "DBMemo1")->toPlainText(),
             QString::fromUtf8("Convite para ampliação da rede de água."));
}

void TFrmCadLicTest::gravaNaTabelaCertaOQueMudou() {
    Janela j;
    auto& [t, janela, grade] = j;
    // Alter disables Sair.
    Clica(janela.get(), "BtnAlterar");
    QVERIFY(!Componente<QPushButton>(janela.get(), "BtnSair")->isEnabled());
    // The slash and apostrophes check that the value is stored exactly as typed.
    const QString digitado = QStringLiteral("12/2016-A 'B'");
    Digita(grade, 0, 5, digitado);                      // tender 1 has NUMLIC: CADLIC
    Digita(grade, 1, 6, QStringLiteral("COD-2"));        // tender 2: CADLICITACAO
    Digita(grade, 2, 5, QString());                      // erased: stays stored
    Clica(janela.get(), "btnok");

    // No box may appear; on failure the joined box texts are printed.
    QVERIFY2(t.dialogos.caixas.empty(), qPrintable(t.dialogos.textos().join('|')));
    QCOMPARE(t.consulta("SELECT PROCESSO FROM CADLIC WHERE NUMLIC = 1"), digitado);
    // Tender 1's CADLICITACAO PROCESSO is untouched, because its change went to CADLIC.
    QCOMPARE(t.consulta("SELECT PROCESSO FROM CADLICITACAO WHERE NLICITACAO = 1"), QStringLiteral("2016.000045"));
    QCOMPARE(t.consulta("SELECT CODTCE FROM CADLICITACAO WHERE NLICITACAO = 2"), QStringLiteral("COD-2"));
    // The erased cell counts as no change, so tender 3 keeps its stored value.
    QCOMPARE(t.consulta("SELECT PROCESSO FROM CADLICITACAO WHERE NLICITACAO = 3"), QStringLiteral("2016.000012"));
    // Back to browsing with the list read again from CADLICITACAO.
    QVERIFY(Componente<QPushButton>(janela.get(), "BtnAlterar")->isEnabled());
    // After the save, the list is read from CADLICITACAO, so row 0 shows that table's value and
    // not the one stored in CADLIC.
    QCOMPARE(grade->model()->index(0, 5).data().toString(), QStringLiteral("2016.000045"));
    QCOMPARE(grade->model()->index(2, 5).data().toString(), QStringLiteral("2016.000012"));
}

void TFrmCadLicTest::falhaNaoGravaNadaEMantemODigitado() {
    // The constraint refuses CODTCE 'RECUSADO' in CADLICITACAO.
    Janela j("ALTER TABLE CADLICITACAO ADD CONSTRAINT CK_TESTE CHECK (CODTCE <> 'RECUSADO');");
    auto& [t, janela, grade] = j;
    Clica(janela.get(), "BtnAlterar");
    Digita(grade, 1, 5, QStringLiteral("2016.000078"));
    Digita(grade, 2, 6, QStringLiteral("RECUSADO"));
    Clica(janela.get(), "btnok");

    const QStringList textos = t.dialogos.textos();
    // One refused confirm gives two boxes: the error, then a second "O seguinte erro ocorreu..."
    // box.
    QCOMPARE(textos.size(), 2);
    QVERIFY2(textos[0].startsWith(QStringLiteral("O seguinte erro ocorreu:")) && textos[0].contains("CK_TESTE"),
             qPrintable(textos[0]));
    QVERIFY2(textos[1].startsWith(QStringLiteral("O seguinte erro ocorreu...\rErro:")), qPrintable(textos[1]));
    // Tender 2's valid change is not stored either, so consulta reads "<null>".
    QCOMPARE(t.consulta("SELECT PROCESSO FROM CADLICITACAO WHERE NLICITACAO = 2"), QStringLiteral("<null>"));
    // The window stays in editing, with the typed value still in the grid.
    QVERIFY(Componente<QPushButton>(janela.get(), "btnok")->isEnabled());
    QCOMPARE(grade->model()->index(1, 5).data().toString(), QStringLiteral("2016.000078"));

    // After mending row 2, the next confirm stores both rows and adds no third box.
    Digita(grade, 2, 6, QStringLiteral("ACEITO"));
    Clica(janela.get(), "btnok");
    QCOMPARE(t.dialogos.caixas.size(), size_t(2));
    QCOMPARE(t.consulta("SELECT PROCESSO FROM CADLICITACAO WHERE NLICITACAO = 2"), QStringLiteral("2016.000078"));
    QCOMPARE(t.consulta("SELECT CODTCE FROM CADLICITACAO WHERE NLICITACAO = 3"), QStringLiteral("ACEITO"));
}

void TFrmCadLicTest::cancelaDescartaODigitado() {
    Janela j;
    auto& [t, janela, grade] = j;
    Clica(janela.get(), "BtnAlterar");
    Digita(grade, 1, 5, QStringLiteral("X"));
    Clica(janela.get(), "btncancel");
    // The cancel empties tender 2's cell again and stores nothing.
    QCOMPARE(grade->model()->index(1, 5).data().toString(), QString());
    QCOMPARE(t.consulta("SELECT PROCESSO FROM CADLICITACAO WHERE NLICITACAO = 2"), QStringLiteral("<null>"));
    QVERIFY(Componente<QPushButton>(janela.get(), "BtnAlterar")->isEnabled());
}

// A court number cell takes neither a character outside Windows-1252 nor
// more than its 20 characters, typed or pasted.
void TFrmCadLicTest::celulaRecusaOQueOArquivoNaoGuarda() {
    Janela j;
    auto& [t, janela, grade] = j;
    Clica(janela.get(), "BtnAlterar");
    const QModelIndex celula = grade->model()->index(1, 5);
    grade->setCurrentIndex(celula);
    grade->edit(celula);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    // A string holding a character outside the code page is refused whole, so the editor stays
    // empty.
    editor->insert(QString::fromUtf8("2016.中"));
    QCOMPARE(editor->text(), QString());
    // A 21-character insert is refused whole.
    editor->insert(QStringLiteral("2016.0000000000000001"));  // 21
    QCOMPARE(editor->text(), QString());
    // Typed key by key, keys past the 20th are dropped: 22 keys leave 20 characters.
    QTest::keyClicks(editor, QStringLiteral("2016.00000000000000012"));
    QCOMPARE(editor->text(), QStringLiteral("2016.000000000000000"));
    // Alt+C is followed by btnok turning disabled and the 20 characters being stored. QTRY waits
    // for the change.
    QTest::keyClick(janela.get(), Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!Componente<QPushButton>(janela.get(), "btnok")->isEnabled());
    QCOMPARE(t.consulta("SELECT PROCESSO FROM CADLICITACAO WHERE NLICITACAO = 2"),
             QStringLiteral("2016.000000000000000"));
}

// QTEST_MAIN creates the application and runs every private slot.
QTEST_MAIN(TFrmCadLicTest)
#include "TFrmCadLicTest.moc"
