// The entity register, the entity type picker, the entity lookup and the
// municipality window on fixture databases: their states, keys, messages
// and what they store, read back with queries.
#include "CadastroTeste.h"

#include "app/AplicacaoQarpa.h"
#include "app/ModuloTeste.h"
#include "errors/TfrmAppException.h"
#include "fixtures/ExecutaSqlTeste.h"
#include "registers/TFrmEntidade.h"
#include "registers/TFrmLocEmpresa.h"
#include "registers/TFrmMunic.h"
#include "registers/TFrmTipoEntidade.h"
#include "ui/DigitaNaGrade.h"
#include "ui/ExecutaModal.h"
#include "ui/GradeDados.h"
#include "ui/ModaisRoteirizados.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace qarpa;
using namespace qarpa::teste;

namespace {

// Joins every TABEMPRESA row, ordered by EMPRESA, into one space-separated string of
// EMPRESA:CODAUDESP:TIPO_TCE, with '-' for a null code or type. A whole table state can then be
// compared as one string; the fixture gives "1:1101:1 2:1102:2 3:1103:7".
const QString SqlEntidades = QStringLiteral("SELECT LIST(EMPRESA || ':' || COALESCE(CODAUDESP, '-') || ':' || "
                                            "COALESCE(TIPO_TCE, '-'), ' ') FROM (SELECT * FROM TABEMPRESA ORDER BY EMPRESA)");
// Reads COD_MUNIC of CADCLI as text and turns a null code into the word NULL, so a cleared field
// shows up as "NULL" and not as an empty string.
const QString SqlMunicipio = QStringLiteral("SELECT COALESCE(CAST(COD_MUNIC AS VARCHAR(12)), 'NULL') FROM CADCLI");

// Finds a child at any depth by object name and aborts the run with qFatal when none matches, so a
// renamed widget stops the tests instead of being dereferenced as null. T defaults to QPushButton,
// so button lookups need no template argument.
template <typename T = QPushButton>
T* Componente(QWidget& janela, const char* nome) {
    T* achado = janela.findChild<T*>(QString::fromLatin1(nome));
    if (!achado) qFatal("no component %s", nome);
    return achado;
}

// A double click as the mouse gives it: QTest's double click on a widget sends no press first.
void DuploClique(QTableView& grade, int linha, int coluna) {
    // Mouse events go to the viewport, so the point is the centre of the cell's visual rect in
    // viewport coordinates.
    const QPoint celula = grade.visualRect(grade.model()->index(linha, coluna)).center();
    // The single click makes the cell current before the double click arrives.
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, celula);
    QTest::mouseDClick(grade.viewport(), Qt::LeftButton, {}, celula);
}

// Adds only the button-state helper to CadastroTeste; the module, the scripted modals and
// transacaoAberta come from the base.
struct Cadastro : CadastroTeste {
    // Button states in the order BtnAlterar (or BtnAltera), btnok, btncancel, BtnSair.
    static QList<bool> botoes(QWidget& janela, const char* alterar) {
        QList<bool> estados;
        // The alter button's name is passed in because the entity window calls it BtnAlterar and
        // the municipality window BtnAltera; the default QPushButton type fits all four.
        for (const char* nome : {alterar, "btnok", "btncancel", "BtnSair"}) estados << Componente(janela, nome)->isEnabled();
        return estados;
    }
};

// Browsing: only alter and exit are enabled.
const QList<bool> Navegacao{true, false, false, true};
// Editing is the exact mirror of browsing: only confirm and cancel are enabled. Each window tested
// here switches between these two states.
const QList<bool> Edicao{false, true, true, false};

}  // namespace

class RegistrosTest : public QObject {
    Q_OBJECT

private slots:
    void entidadesNavegacaoEdicaoECancelamento() {
        Cadastro c;
        TFrmEntidade janela(*c.modulo.dm, c.modulo.dialogos);
        janela.show();
        auto* grade = Componente<GradeDados>(janela, "dbgrid1");
        // Every window checked in this file takes its title from the shared TDM::CaptionForm.
        QCOMPARE(janela.windowTitle(), TDM::CaptionForm());
        QCOMPARE(Componente<QLabel>(janela, "PainelTitulo")->text(), QString::fromUtf8("Configurações de Entidades"));
        QStringList titulos;
        for (int i = 0; i < grade->model()->columnCount(); ++i)
            titulos << grade->model()->headerData(i, Qt::Horizontal).toString();
        QCOMPARE(titulos, (QStringList{"Entidade", QString::fromUtf8("Descrição"), QString::fromUtf8("Cód. QAR"),
                                       "Tipo Entidade (F3)"}));
        // Column 2 is the court code (Cód. QAR) column.
        QCOMPARE(grade->columnWidth(2), 84);
        QCOMPARE(Cadastro::botoes(janela, "BtnAlterar"), Navegacao);
        QVERIFY(grade->isEnabled());
        QVERIFY(!DigitaNaGrade(*grade, 0, 2, QStringLiteral("1")));  // read-only while browsing

        Clica(janela, "BtnAlterar");
        QCOMPARE(Cadastro::botoes(janela, "BtnAlterar"), Edicao);
        QVERIFY(grade->isEnabled());
        QVERIFY(!DigitaNaGrade(*grade, 0, 1, QStringLiteral("x")));  // only the court code is typed
        QTest::keyClick(&janela, Qt::Key_Escape);  // while editing Esc cancels the edit; it never closes
        QVERIFY(janela.isVisible());
        QCOMPARE(Cadastro::botoes(janela, "BtnAlterar"), Navegacao);
        // Enters editing again so that a typed value and a picked type can be cancelled together.
        Clica(janela, "BtnAlterar");

        // Typed values and a picked type are gone after a cancel, from the grid and the database.
        QVERIFY(DigitaNaGrade(*grade, 0, 2, QStringLiteral("4321")));
        // Queues the answer for the next modal: the type picker chooses row index 10, whose code
        // is 11. pickerListaOsOnzeTipos shows that this last row holds code 11.
        c.modais.proximo(EscolheLinha(10));
        QTest::keyClick(grade, Qt::Key_F3);
        // Before any save, the grid already shows the picked type in column 3.
        QCOMPARE(grade->model()->index(0, 3).data().toString(), QStringLiteral("11"));
        Clica(janela, "btncancel");
        QCOMPARE(Cadastro::botoes(janela, "BtnAlterar"), Navegacao);
        // After the cancel, row 0 shows its fixture values again (1101 and type 1), and the table
        // dump is unchanged.
        QCOMPARE(grade->model()->index(0, 2).data().toString(), QStringLiteral("1101"));
        QCOMPARE(grade->model()->index(0, 3).data().toString(), QStringLiteral("1"));
        QCOMPARE(c.modulo.consulta(SqlEntidades), QStringLiteral("1:1101:1 2:1102:2 3:1103:7"));
        // A cancel leaves no transaction open and shows no message box.
        QVERIFY(!c.transacaoAberta());
        QVERIFY(c.modulo.dialogos.caixas.empty());

        Clica(janela, "BtnSair");
        QVERIFY(!janela.isVisible());
        // Sair hides the window and ends it as Rejected.
        QCOMPARE(janela.result(), int(QDialog::Rejected));
    }

    // escolhe false means the picker is cancelled, linha is the picker row that is chosen, and
    // gravado is the expected table dump. Entity 2 starts with type 2: row 10 stores 11, row 0
    // stores 1, and a cancelled picker keeps 2.
    void f3SoEmEdicaoEscolheOTipo_data() {
        QTest::addColumn<bool>("escolhe");
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("OUTRAS UNIDADES stores 11") << true << 10 << QStringLiteral("1:1101:1 2:1102:11 3:1103:7");
        QTest::newRow("the first row stores 1") << true << 0 << QStringLiteral("1:1101:1 2:1102:1 3:1103:7");
        QTest::newRow("a cancelled picker changes nothing") << false << 0
                                                            << QStringLiteral("1:1101:1 2:1102:2 3:1103:7");
    }

    void f3SoEmEdicaoEscolheOTipo() {
        QFETCH(bool, escolhe);
        QFETCH(int, linha);
        QFETCH(QString, gravado);
        Cadastro c;
        TFrmEntidade janela(*c.modulo.dm, c.modulo.dialogos);
        janela.show();
        auto* grade = Componente<GradeDados>(janela, "dbgrid1");
        // Makes row index 1 (entity 2) current, so F3 and the edit act on that row.
        grade->setCurrentIndex(grade->model()->index(1, 1));
        // F3 while browsing opens no picker, so the modal log stays empty.
        QTest::keyClick(grade, Qt::Key_F3);
        QVERIFY(c.modais.abertas.isEmpty());

        Clica(janela, "BtnAlterar");
        // recNo is 1-based: record 2 is grid row 1, so entering edit keeps the current row.
        QCOMPARE(c.modulo.dm->CdsEntidade.recNo(), 2);
        c.modais.proximo(escolhe ? EscolheLinha(linha) : Cancela());
        QTest::keyClick(grade, Qt::Key_F3);
        // F3 opened exactly one modal, recorded by object name.
        QCOMPARE(c.modais.abertas, QStringList{"FrmTipoEntidade"});
        Clica(janela, "btnok");
        // Even with a cancelled picker, confirm shows the success box. The third data row expects
        // the table unchanged.
        QCOMPARE(c.modulo.dialogos.caixas,
                 (std::vector<CaixaMensagem>{{"OK", QString::fromUtf8("Registro(s) alterado(s) com sucesso!!!"),
                                              Icone::Informacao, Dono::Aplicacao}}));
        QCOMPARE(Cadastro::botoes(janela, "BtnAlterar"), Navegacao);
        QCOMPARE(c.modulo.consulta(SqlEntidades), gravado);
        QCOMPARE(c.modulo.dm->ErrosGravacao, 0);
    }

    // Built on its own, without the Cadastro fixture. It opens with eleven types, and the first
    // one is current.
    void pickerListaOsOnzeTipos() {
        TFrmTipoEntidade picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QCOMPARE(picker.windowTitle(), TDM::CaptionForm());
        QCOMPARE(picker.CdsTemp.recordCount(), 11);
        QCOMPARE(picker.CdsTemp.recNo(), 1);
        auto* grade = Componente<GradeDados>(picker, "dbgrid1");
        QCOMPARE(grade->model()->index(0, 1).data().toString(), QStringLiteral("PREFEITURA MUNICIPAL"));
        QCOMPARE(grade->model()->index(7, 1).data().toString(),
                 QString::fromUtf8("FUNDO MUNICIPAL DOS DIREITOS DA CRIANÇA E DO ADOLESCENTE"));
        QCOMPARE(grade->model()->index(10, 0).data().toString(), QStringLiteral("11"));
        // Only a lower bound is checked for the description column.
        QVERIFY(grade->columnWidth(1) >= 334);
        QCOMPARE(grade->selectionBehavior(), QAbstractItemView::SelectRows);
        // A double click picks the row.
        DuploClique(*grade, 2, 1);
        QVERIFY(!picker.isVisible());
        QCOMPARE(picker.result(), int(QDialog::Accepted));
        QCOMPARE(picker.CdsTemp.texto(QStringLiteral("CODIGO")), QStringLiteral("3"));
    }

    void lookupDeEntidadesMostraOQueOChamadorPede() {
        Cadastro c;
        TFrmLocEmpresa lookup(*c.modulo.dm);
        // The dataset is closed before CommandText changes and opened after it, so the list holds
        // the caller's two-column query.
        lookup.CdsLocEmpresa.Close();
        lookup.CdsLocEmpresa.CommandText = QStringLiteral("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA");
        lookup.CdsLocEmpresa.Open();
        // Row index 2 of the ordered query is EMPRESA 3, which the accepted lookup leaves current.
        c.modais.proximo(EscolheLinha(2));
        QCOMPARE(ExecutaModal(lookup), int(QDialog::Accepted));
        QCOMPARE(lookup.windowTitle(), TDM::CaptionForm());
        QCOMPARE(lookup.CdsLocEmpresa.texto(QStringLiteral("EMPRESA")), QStringLiteral("3"));
        auto* grade = Componente<GradeDados>(lookup, "dbgrid1");
        // The header of column 1 reads "Nome" for the NOME field of the caller's query.
        QCOMPARE(grade->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome"));
        QCOMPARE(grade->columnWidth(1), 368);

        c.modais.proximo(Cancela());
        // A cancelled run returns Rejected.
        QCOMPARE(ExecutaModal(lookup), int(QDialog::Rejected));
        // A double click does not pick; Esc cancels.
        lookup.show();
        // Unlike the type picker, a double click here does not accept the dialog, but it does make
        // row 0 current.
        DuploClique(*grade, 0, 1);
        QVERIFY(lookup.isVisible());
        QTest::keyClick(&lookup, Qt::Key_Escape);
        QVERIFY(!lookup.isVisible());
        // From the keyboard: the list has the focus, Enter picks the row.
        lookup.show();
        QCOMPARE(lookup.focusWidget(), grade);
        // Starting from row 0 (current since the double click), Down moves to row index 1, EMPRESA
        // 2, and Return accepts it.
        QTest::keyClick(grade, Qt::Key_Down);
        QTest::keyClick(grade, Qt::Key_Return);
        QVERIFY(!lookup.isVisible());
        QCOMPARE(lookup.result(), int(QDialog::Accepted));
        QCOMPARE(lookup.CdsLocEmpresa.texto(QStringLiteral("EMPRESA")), QStringLiteral("2"));
    }

    // A letter never reaches the integer cell: the editor refuses it as it is typed.
    void codigoNaoInteiroEConfirmarSemMudancas() {
        Cadastro c;
        TFrmEntidade janela(*c.modulo.dm, c.modulo.dialogos);
        janela.show();
        auto* grade = Componente<GradeDados>(janela, "dbgrid1");
        Clica(janela, "BtnAlterar");
        // DigitaNaGrade reports the cell as edited, yet only "12" is left: the letter was refused
        // as it was typed.
        QVERIFY(DigitaNaGrade(*grade, 0, 2, QStringLiteral("12a")));
        QCOMPARE(grade->model()->index(0, 2).data().toString(), QStringLiteral("12"));
        // The letter is refused at the keyboard, so no message box appears.
        QVERIFY(c.modulo.dialogos.caixas.empty());
        Clica(janela, "btncancel");
        // Cancel, then alter again, so confirm runs with no pending change.
        Clica(janela, "BtnAlterar");
        Clica(janela, "btnok");  // nothing changed: an empty transaction, and success
        QCOMPARE(c.modulo.dialogos.textos().last(), QString::fromUtf8("Registro(s) alterado(s) com sucesso!!!"));
        QCOMPARE(c.modulo.consulta(SqlEntidades), QStringLiteral("1:1101:1 2:1102:2 3:1103:7"));
        // The empty confirm also leaves no transaction open.
        QVERIFY(!c.transacaoAberta());
    }

    void semEntidadesNaoHaOQueAlterar() {
        Cadastro c;
        // The rows are deleted and committed before the window opens, so the window starts on an
        // empty list.
        ExecutaSqlTeste(c.modulo.bancos.host, QStringLiteral("DELETE FROM TABEMPRESA; COMMIT;"));
        TFrmEntidade janela(*c.modulo.dm, c.modulo.dialogos);
        janela.show();
        Clica(janela, "BtnAlterar");
        // Alter on an empty list gives an information box, and the buttons stay in browsing.
        QCOMPARE(c.modulo.dialogos.caixas,
                 (std::vector<CaixaMensagem>{{QString::fromUtf8("Informação"),
                                              QString::fromUtf8("Não existem registros para alterar!!!"),
                                              Icone::Informacao, Dono::Aplicacao}}));
        QCOMPARE(Cadastro::botoes(janela, "BtnAlterar"), Navegacao);
    }

    // A refused row rolls the whole save back and keeps every edit pending:
    // once the refused value is mended, the next confirm stores both rows.
    void gravacaoRecusadaMantemTodasAsAlteracoes() {
        Cadastro c;
        // A CHECK constraint, committed before the window reads the data, refuses CODAUDESP 999.
        ExecutaSqlTeste(c.modulo.bancos.host, QStringLiteral("ALTER TABLE TABEMPRESA ADD CONSTRAINT CK_TESTE_CODAUDESP "
                                                             "CHECK (CODAUDESP IS NULL OR CODAUDESP <> 999); COMMIT;"));
        TFrmEntidade janela(*c.modulo.dm, c.modulo.dialogos);
        janela.show();
        auto* grade = Componente<GradeDados>(janela, "dbgrid1");
        Clica(janela, "BtnAlterar");
        QVERIFY(DigitaNaGrade(*grade, 0, 2, QStringLiteral("5001")));
        // Row 0 gets an accepted value and row 1 the refused 999, so one confirm carries both a
        // good and a bad row.
        QVERIFY(DigitaNaGrade(*grade, 1, 2, QStringLiteral("999")));
        Clica(janela, "btnok");
        // The box names the rule the database gave for the refused row.
        QCOMPARE(c.modulo.dialogos.caixas.size(), 1u);
        QCOMPARE(c.modulo.dialogos.caixas[0].icone, Icone::Erro);
        QVERIFY2(c.modulo.dialogos.caixas[0].texto.startsWith(
                     QString::fromUtf8("Erro ao alterar o(s) registro(s)!!!\n"
                                       "a alteração viola a regra CK_TESTE_CODAUDESP da tabela TABEMPRESA")),
                 qPrintable(c.modulo.dialogos.caixas[0].texto));
        // The refusal counts one write error.
        QCOMPARE(c.modulo.dm->ErrosGravacao, 1);
        QCOMPARE(Cadastro::botoes(janela, "BtnAlterar"), Edicao);
        // No transaction is left open after the refusal.
        QVERIFY(!c.transacaoAberta());
        // Row 0's valid 5001 is not stored either.
        QCOMPARE(c.modulo.consulta(SqlEntidades), QStringLiteral("1:1101:1 2:1102:2 3:1103:7"));
        // Both edits stay pending in CdsEntidade.
        QCOMPARE(c.modulo.dm->CdsEntidade.alteracoesPendentes(), 2);

        // Mending row 1 to 5002 lets the next confirm store both pending rows: 5001 and 5002.
        QVERIFY(DigitaNaGrade(*grade, 1, 2, QStringLiteral("5002")));
        Clica(janela, "btnok");
        QCOMPARE(c.modulo.dialogos.textos().last(), QString::fromUtf8("Registro(s) alterado(s) com sucesso!!!"));
        QCOMPARE(c.modulo.consulta(SqlEntidades), QStringLiteral("1:5001:1 2:5002:2 3:1103:7"));
        // After the successful save, nothing is pending.
        QCOMPARE(c.modulo.dm->CdsEntidade.alteracoesPendentes(), 0);
    }

    void municipioNavegacaoEdicaoETeclas() {
        Cadastro c;
        TFrmMunic janela(*c.modulo.dm, c.modulo.dialogos);
        janela.show();
        auto* edit = Componente<QLineEdit>(janela, "DBEdit1");
        QCOMPARE(janela.windowTitle(), TDM::CaptionForm());
        QCOMPARE(Componente<QLabel>(janela, "PainelTitulo")->text(), QString::fromUtf8("Código do Município"));
        QCOMPARE(Cadastro::botoes(janela, "BtnAltera"), Navegacao);
        // The fixture code is 187. While browsing the edit is disabled and painted grey
        // (232,232,232).
        QCOMPARE(edit->text(), QStringLiteral("187"));
        QVERIFY(!edit->isEnabled());
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(232, 232, 232));

        Clica(janela, "BtnAltera");
        QCOMPARE(Cadastro::botoes(janela, "BtnAltera"), Edicao);
        QVERIFY(edit->isEnabled());
        // Alter puts the focus on the code edit.
        QCOMPARE(janela.focusWidget(), edit);
        // Return and Down both move the focus to the next control, btnok.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(janela.focusWidget(), Componente(janela, "btnok"));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(janela.focusWidget(), Componente(janela, "btnok"));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Up);  // the previous enabled control: Alterar and Sair are disabled
        QCOMPARE(janela.focusWidget(), Componente(janela, "btncancel"));

        // Cancel after typing: the field and the database as before.
        edit->setText(QStringLiteral("999"));
        Clica(janela, "btncancel");
        QCOMPARE(Cadastro::botoes(janela, "BtnAltera"), Navegacao);
        // Cancel restores 187 both in the edit and in CADCLI.
        QCOMPARE(edit->text(), QStringLiteral("187"));
        QCOMPARE(c.modulo.consulta(SqlMunicipio), QStringLiteral("187"));
        // While browsing, Esc closes the window; the entity window keeps it open while editing.
        QTest::keyClick(&janela, Qt::Key_Escape);
        QVERIFY(!janela.isVisible());
        QVERIFY(c.modulo.dialogos.caixas.empty());
    }

    // digitado is typed after the field is cleared, and gravado is what SqlMunicipio reads back.
    // An empty field is stored as a null code, which reads "NULL".
    void municipioGrava_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("a code") << QStringLiteral("4321") << QStringLiteral("4321");
        QTest::newRow("cleared: an empty value") << QString() << QStringLiteral("NULL");
        QTest::newRow("unchanged") << QStringLiteral("187") << QStringLiteral("187");
    }

    void municipioGrava() {
        QFETCH(QString, digitado);
        QFETCH(QString, gravado);
        Cadastro c;
        TFrmMunic janela(*c.modulo.dm, c.modulo.dialogos);
        janela.show();
        Clica(janela, "BtnAltera");
        auto* edit = Componente<QLineEdit>(janela, "DBEdit1");
        // Select-all and Delete empty the field first, so the empty row leaves nothing typed.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, digitado);
        Clica(janela, "btnok");
        QCOMPARE(c.modulo.dialogos.caixas, (std::vector<CaixaMensagem>{{"OK", "Registro alterado com sucesso!!!",
                                                                          Icone::Informacao, Dono::Aplicacao}}));
        QCOMPARE(Cadastro::botoes(janela, "BtnAltera"), Navegacao);
        QCOMPARE(c.modulo.consulta(SqlMunicipio), gravado);
        // After the save, the edit still shows what was typed.
        QCOMPARE(edit->text(), digitado);
    }

    // A non-integer is refused with a conversion message; 999 is refused by the CHECK constraint
    // that the test adds.
    void municipioRecusas_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("not an integer") << QStringLiteral("18a") << QString::fromUtf8("'18a' não é um número inteiro válido");
        QTest::newRow("refused by the database") << QStringLiteral("999")
                                                 << QString::fromUtf8("Erro ao alterar o registro!!!\na alteração viola a "
                                                                      "regra CK_TESTE_MUNIC da tabela CADCLI");
    }

    // The window stays in editing with the value pending; nothing is stored.
    void municipioRecusas() {
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        Cadastro c;
        // The constraint on COD_MUNIC is committed before the window opens.
        ExecutaSqlTeste(c.modulo.bancos.host, QStringLiteral("ALTER TABLE CADCLI ADD CONSTRAINT CK_TESTE_MUNIC "
                                                             "CHECK (COD_MUNIC IS NULL OR COD_MUNIC <> 999); COMMIT;"));
        TFrmMunic janela(*c.modulo.dm, c.modulo.dialogos);
        janela.show();
        Clica(janela, "BtnAltera");
        auto* edit = Componente<QLineEdit>(janela, "DBEdit1");
        edit->setText(digitado);
        Clica(janela, "btnok");
        QCOMPARE(c.modulo.dialogos.caixas.size(), 1u);
        // Only containment is checked, because the box text may carry more than the message.
        QVERIFY2(c.modulo.dialogos.caixas[0].texto.contains(mensagem), qPrintable(c.modulo.dialogos.caixas[0].texto));
        QCOMPARE(Cadastro::botoes(janela, "BtnAltera"), Edicao);
        QCOMPARE(edit->text(), digitado);
        QVERIFY(!c.transacaoAberta());
        // In both cases CADCLI keeps 187.
        QCOMPARE(c.modulo.consulta(SqlMunicipio), QStringLiteral("187"));
    }

    void municipioSemClienteNaoHaOQueAlterar() {
        Cadastro c;
        // With CADCLI empty, the edit opens blank and alter is refused with a message, leaving the
        // window in browsing.
        ExecutaSqlTeste(c.modulo.bancos.host, QStringLiteral("DELETE FROM CADCLI; COMMIT;"));
        TFrmMunic janela(*c.modulo.dm, c.modulo.dialogos);
        janela.show();
        QVERIFY(Componente<QLineEdit>(janela, "DBEdit1")->text().isEmpty());
        Clica(janela, "BtnAltera");
        QCOMPARE(c.modulo.dialogos.textos(), QStringList{QString::fromUtf8("Não existem registros para alterar!!!")});
        QCOMPARE(Cadastro::botoes(janela, "BtnAltera"), Navegacao);
    }
};

int main(int argc, char** argv) {
    // The application object is built first, so it exists while qExec runs every private slot.
    qarpa::AplicacaoQarpa aplicacao(argc, argv);
    RegistrosTest teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "RegistrosTest.moc"
