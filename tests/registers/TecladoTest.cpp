// The keyboard habits that users bring from Windows programs, in the real
// register windows and the main window: Enter presses the focused button,
// Enter in a grid commits the cell and goes on, Esc drops a cell and then
// the edit, a key typed in a lookup column moves no row, and the edits take
// only what their column can store.
#include "CadastroTeste.h"
#include "JanelasTeste.h"

#include "app/AplicacaoQarpa.h"
#include "registers/TFrmCargos.h"
#include "registers/TFrmEntidade.h"
#include "registers/TFrmMunic.h"
#include "registers/TFrmTipoEntidade.h"
#include "ui/GradeDados.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace qarpa;
using namespace qarpa::teste;

namespace {

const QString SqlEntidades = QStringLiteral("SELECT LIST(EMPRESA || ':' || COALESCE(CODAUDESP, '-') || ':' || "
                                            "COALESCE(TIPO_TCE, '-'), ' ') FROM (SELECT * FROM TABEMPRESA ORDER BY EMPRESA)");

// The open cell editor of the grid, after F2 on that cell.
QLineEdit* AbreCelula(GradeDados& grade, int linha, int coluna) {
    grade.setCurrentIndex(grade.model()->index(linha, coluna));
    QTest::keyClick(&grade, Qt::Key_F2);
    for (QLineEdit* editor : grade.viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible()) return editor;
    return nullptr;
}

// The entity register shown and put into editing.
struct EntidadesEmEdicao {
    EntidadesEmEdicao() {
        Mostra(janela);
        Clica(&janela, "BtnAlterar");
    }
    CadastroTeste c;
    TFrmEntidade janela{*c.modulo.dm, c.modulo.dialogos};
    GradeDados* grade = Componente<GradeDados>(&janela, "dbgrid1");
};

bool Editando(QWidget& janela, const char* confirma = "btnok") { return Componente<QPushButton>(&janela, confirma)->isEnabled(); }

}  // namespace

class TecladoTest : public QObject {
    Q_OBJECT

private slots:
    void enterPressesTheFocusedButton() {
        CadastroTeste c;
        TFrmEntidade janela(*c.modulo.dm, c.modulo.dialogos);
        Mostra(janela);
        auto* alterar = Componente<QPushButton>(&janela, "BtnAlterar");
        alterar->setFocus();
        QTest::keyClick(alterar, Qt::Key_Return);
        QVERIFY(Editando(janela));
        auto* cancelar = Componente<QPushButton>(&janela, "btncancel");
        cancelar->setFocus();
        QTest::keyClick(cancelar, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!Editando(janela));
        janela.close();

        // The main window's menu buttons as well.
        TFrmPrincipalPA8& principal = c.modulo.inicia();
        c.modais.proximo([](QDialog& municipio) { municipio.reject(); });
        auto* botao = Componente<QWidget>(&principal, "btnmun");
        botao->setFocus();
        QTest::keyClick(botao, Qt::Key_Return);
        QCOMPARE(c.modais.abertas, QStringList{QStringLiteral("FrmMunic")});
    }

    // Enter commits the cell and goes to the next field; Esc in a cell drops
    // what was typed there only; Esc outside a cell cancels the edit.
    void enterAndEscInTheGrid() {
        EntidadesEmEdicao e;
        auto& [c, janela, grade] = e;
        QLineEdit* editor = AbreCelula(*grade, 0, 2);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("5001"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(grade->currentIndex(), grade->model()->index(0, 3));
        QCOMPARE(grade->model()->index(0, 2).data().toString(), QStringLiteral("5001"));

        editor = AbreCelula(*grade, 0, 2);
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("77"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(grade->model()->index(0, 2).data().toString(), QStringLiteral("5001"));
        QVERIFY(Editando(janela));

        QTest::keyClick(grade, Qt::Key_Escape);
        QVERIFY(!Editando(janela));
        QVERIFY(janela.isVisible());
        QCOMPARE(grade->model()->index(0, 2).data().toString(), QStringLiteral("1101"));
        QCOMPARE(c.modulo.consulta(SqlEntidades), QStringLiteral("1:1101:1 2:1102:2 3:1103:7"));
        QVERIFY(c.modulo.dialogos.perguntas.empty());
    }

    // Esc in a bound edit cancels the whole edit, not just that field.
    void escInThePersonsWindowCancelsTheEdit() {
        CadastroTeste c;
        TFrmCargos janela(*c.modulo.dm);
        Mostra(janela);
        auto* nome = Componente<QLineEdit>(&janela, "EdtNome");
        const QString antes = nome->text();
        Clica(&janela, "BtnAlterar");
        nome->setFocus();
        QTest::keyClicks(nome, QStringLiteral(" X"));
        QTest::keyClick(nome, Qt::Key_Escape);
        QVERIFY(!Editando(janela, "BtnOk"));
        QCOMPARE(nome->text(), antes);
        QVERIFY(janela.isVisible());
    }

    // Type-ahead would move the current row under the user, and the next F3
    // would change another entity: the key does nothing, and the picker
    // opens on the row's own type.
    void aKeyInTheTypeColumnKeepsTheRow() {
        EntidadesEmEdicao e;
        auto& [c, janela, grade] = e;
        grade->setCurrentIndex(grade->model()->index(1, 3));
        QTest::keyClicks(grade, QStringLiteral("7"));  // the type of the third entity
        QCOMPARE(grade->currentIndex().row(), 1);
        QString tipoAoAbrir;
        c.modais.proximo([&tipoAoAbrir](QDialog& janela) {
            tipoAoAbrir = static_cast<TFrmTipoEntidade&>(janela).CdsTemp.texto(QStringLiteral("CODIGO"));
            EscolheLinha(10)(janela);
        });
        QTest::keyClick(grade, Qt::Key_F3);
        QCOMPARE(tipoAoAbrir, QStringLiteral("2"));
        Clica(&janela, "btnok");
        QCOMPARE(c.modulo.consulta(SqlEntidades), QStringLiteral("1:1101:1 2:1102:11 3:1103:7"));
    }

    // What the column cannot store is refused as it is typed.
    void editsTakeOnlyWhatTheColumnStores() {
        CadastroTeste c;
        TFrmMunic municipio(*c.modulo.dm, c.modulo.dialogos);
        Mostra(municipio);
        Clica(&municipio, "BtnAltera");
        auto* codigo = Componente<QLineEdit>(&municipio, "DBEdit1");
        codigo->selectAll();
        QTest::keyClick(codigo, Qt::Key_Delete);
        QTest::keyClicks(codigo, QStringLiteral("12a"));
        codigo->insert(QString::fromUtf8("ł"));  // as a paste or a dead key gives it
        QTest::keyClicks(codigo, QStringLiteral("3"));
        QCOMPARE(codigo->text(), QStringLiteral("123"));
        codigo->selectAll();
        QTest::keyClicks(codigo, QStringLiteral("99999999999999999999"));  // INTEGER ends at 2147483647
        QCOMPARE(codigo->text(), QStringLiteral("999999999"));
        Clica(&municipio, "btnok");
        QCOMPARE(c.modulo.dialogos.textos(), QStringList{QStringLiteral("Registro alterado com sucesso!!!")});
        QCOMPARE(c.modulo.consulta(QStringLiteral("SELECT COD_MUNIC FROM CADCLI")), QStringLiteral("999999999"));
        municipio.close();

        TFrmEntidade entidades(*c.modulo.dm, c.modulo.dialogos);
        Mostra(entidades);
        Clica(&entidades, "BtnAlterar");
        QLineEdit* editor = AbreCelula(*Componente<GradeDados>(&entidades, "dbgrid1"), 0, 2);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("1234567890123456"));
        QCOMPARE(editor->text(), QStringLiteral("1234567890"));
        QTest::keyClick(editor, Qt::Key_Return);
        Clica(&entidades, "btnok");
        QCOMPARE(c.modulo.dialogos.textos().last(), QString::fromUtf8("Registro(s) alterado(s) com sucesso!!!"));
        QCOMPARE(c.modulo.consulta(SqlEntidades), QStringLiteral("1:1234567890:1 2:1102:2 3:1103:7"));
    }
};

int main(int argc, char** argv) {
    qarpa::AplicacaoQarpa aplicacao(argc, argv);
    TecladoTest teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TecladoTest.moc"
