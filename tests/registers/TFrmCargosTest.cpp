// The persons register driven by object names: the CPF checks in one table,
// digits-only CPF and Cep, upper-case UF, and the mends (a new person can be
// altered and deleted at once; alter and delete on an empty list).
#include "JanelasTeste.h"

#include "registers/TFrmCargos.h"
#include "registers/TFrmRelaciona.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolTip>

using namespace qarpa;
using namespace qarpa::teste;

namespace {

// Fetches a line edit by object name through Componente.
QLineEdit* Edit(QWidget* janela, const char* nome) { return Componente<QLineEdit>(janela, nome); }

// Replaces the whole text by keystrokes, so each key passes the edit's filtering.
void Digita(QWidget* janela, const char* nome, const QString& texto) {
    QLineEdit* edit = Edit(janela, nome);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, texto);
}

}  // namespace

class TFrmCargosTest : public QObject {
    Q_OBJECT
private slots:
    void estadosDaJanela();
    void checagensDoCpf();
    void soDigitosEUfMaiuscula();
    void novaPessoaAlteradaEExcluidaEmSeguida();
    void listaVaziaNaoAlteraNemExclui();
    void tituloOrdenaAsPessoas();
    void apostrofoGravadoELidoDeVolta();
    void digitosAlemDoCampoRecusados();
    void caracteresForaDoArquivoRecusados();
};

void TFrmCargosTest::estadosDaJanela() {
    JanelasTeste t;
    TFrmCargos janela(*t.dm);
    Mostra(janela);
    // The fixture has six persons, and the first one fills the edits.
    QCOMPARE(Componente<QTableView>(&janela, "DBGrid1")->model()->rowCount(), 6);
    QCOMPARE(Edit(&janela, "EdtNome")->text(), QString::fromUtf8("JOÃO BATISTA DE ARAÚJO"));
    // While browsing, confirm, cancel, the type radio group and the CPF edit are all disabled.
    for (const char* nome : {"BtnOk", "BtnCancel"}) QVERIFY(!Componente<QPushButton>(&janela, nome)->isEnabled());
    QVERIFY(!Componente<QGroupBox>(&janela, "rb")->isEnabled());
    QVERIFY(!Edit(&janela, "EdtCPF")->isEnabled());
    Clica(&janela, "BtnAlterar");
    QVERIFY(Componente<QGroupBox>(&janela, "rb")->isEnabled());
    // Editing enables the radio group and disables the grid.
    QVERIFY(!Componente<QTableView>(&janela, "DBGrid1")->isEnabled());
    // Enter and Down go to the next edit, Up to the one before.
    QTRY_COMPARE(QApplication::focusWidget(), Edit(&janela, "EdtCPF"));
    // Each key acts on the current focus: Return moves CPF to Nome, Down moves Nome to Cargo, and
    // Up moves Cargo back to Nome.
    for (const auto& [tecla, destino] : {std::pair{Qt::Key_Return, "EdtNome"}, std::pair{Qt::Key_Down, "EdtCargo"},
                                          std::pair{Qt::Key_Up, "EdtNome"}}) {
        QTest::keyClick(QApplication::focusWidget(), tecla);
        QCOMPARE(QApplication::focusWidget(), Edit(&janela, destino));
    }
    Clica(&janela, "BtnCancel");
    QVERIFY(Componente<QPushButton>(&janela, "BtnAlterar")->isEnabled());
    QVERIFY(!Componente<QPushButton>(&janela, "BtnCancel")->isEnabled());
}

void TFrmCargosTest::checagensDoCpf() {
    // Each case is run in order within one inclusion; caixa is the single box expected. Blank CPF,
    // a changed last digit, ten digits and eleven equal digits are refused; a blank name is
    // refused after a valid CPF.
    const struct {
        const char* cpf;
        const char* nome;
        const char* caixa;  // nullptr: saved
    } casos[] = {
        {"   ", "FULANO", "CPF não pode ser vazio!!!"},
        {"52998224726", "FULANO", "CPF Inválido!!!"},
        {"5299822472", "FULANO", "CPF Inválido!!!"},
        {"11111111111", "FULANO", "CPF Inválido!!!"},
        {"52998224725", "  ", "Nome não pode ser vazio!!!"},
        {"52998224725", "FULANO DE TAL", nullptr},
    };
    JanelasTeste t;
    TFrmCargos janela(*t.dm);
    janela.show();
    Clica(&janela, "BtnIncluir");
    for (const auto& caso : casos) {
        // Boxes are cleared per case, so each case is compared only with its own box.
        t.dialogos.caixas.clear();
        Digita(&janela, "EdtCPF", QString::fromLatin1(caso.cpf));
        Digita(&janela, "EdtNome", QString::fromLatin1(caso.nome));
        Clica(&janela, "BtnOk");
        if (caso.caixa) {
            QCOMPARE(t.dialogos.textos(), QStringList{QString::fromUtf8(caso.caixa)});
            // The refusal boxes are titled "OK".
            QCOMPARE(t.dialogos.caixas[0].titulo, QStringLiteral("OK"));
        } else {
            QVERIFY2(t.dialogos.caixas.empty(), qPrintable(t.dialogos.textos().join('|')));
        }
    }
    // With no radio clicked, the saved person gets TIPO 1.
    QCOMPARE(t.consulta("SELECT TIPO FROM QARPA_CARGOS WHERE CPF = '52998224725'"), QStringLiteral("1"));
    // The save returns the window to browsing.
    QVERIFY(Componente<QPushButton>(&janela, "BtnIncluir")->isEnabled());
}

void TFrmCargosTest::soDigitosEUfMaiuscula() {
    JanelasTeste t;
    TFrmCargos janela(*t.dm);
    janela.show();
    Clica(&janela, "BtnAlterar");
    // Letters and punctuation are dropped as they are typed: "12a3.4b" leaves "1234".
    Digita(&janela, "EdtCPF", QStringLiteral("12a3.4b"));
    QCOMPARE(Edit(&janela, "EdtCPF")->text(), QStringLiteral("1234"));
    QTest::keyClick(Edit(&janela, "EdtCPF"), Qt::Key_Backspace);
    QCOMPARE(Edit(&janela, "EdtCPF")->text(), QStringLiteral("123"));
    Edit(&janela, "EdtCep")->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("78.000-1x0"));
    Edit(&janela, "EdtCep")->paste();
    // A paste is filtered to its digits: "78.000-1x0" becomes "7800010".
    QCOMPARE(Edit(&janela, "EdtCep")->text(), QStringLiteral("7800010"));
    Digita(&janela, "EdtUF", QStringLiteral("go"));
    // UF turns lower case into upper case.
    QCOMPARE(Edit(&janela, "EdtUF")->text(), QStringLiteral("GO"));
}

void TFrmCargosTest::novaPessoaAlteradaEExcluidaEmSeguida() {
    JanelasTeste t;
    TFrmCargos janela(*t.dm);
    janela.show();
    Clica(&janela, "BtnIncluir");
    Digita(&janela, "EdtCPF", QStringLiteral("52998224725"));
    Digita(&janela, "EdtNome", QStringLiteral("NOVA PESSOA"));
    for (QRadioButton* tipo : Componente<QGroupBox>(&janela, "rb")->findChildren<QRadioButton*>())
        if (tipo->text() == QLatin1String("Contador"))  // on its mark: a radio button takes no click right of its text
            QTest::mouseClick(tipo, Qt::LeftButton, {}, QPoint(6, tipo->height() / 2));
    Clica(&janela, "BtnOk");
    // The new person gets CODIGO 7, and TIPO 2 for Contador.
    QCOMPARE(t.consulta("SELECT CODIGO || '/' || TIPO FROM QARPA_CARGOS WHERE NOME = 'NOVA PESSOA'"),
             QStringLiteral("7/2"));
    QCOMPARE(Edit(&janela, "EdtNome")->text(), QStringLiteral("NOVA PESSOA"));  // the cursor stays on it
    // The terms window opens on the person just saved.
    QString pessoaNosTermos;
    // Handles the next TFrmRelaciona: it records the current person's CODIGO and rejects the
    // dialog.
    RespondeModal<TFrmRelaciona>([&](TFrmRelaciona& termos) {
        pessoaNosTermos = termos.CdsCargo.texto(QStringLiteral("CODIGO"));
        termos.reject();
    });
    Clica(&janela, "btnrelaciona");
    QCOMPARE(pessoaNosTermos, QStringLiteral("7"));

    // The person just inserted can be altered at once.
    Clica(&janela, "BtnAlterar");
    Digita(&janela, "EdtNome", QStringLiteral("NOVA PESSOA ALTERADA"));
    Clica(&janela, "BtnOk");
    QVERIFY2(t.dialogos.caixas.empty(), qPrintable(t.dialogos.textos().join('|')));
    QCOMPARE(t.consulta("SELECT NOME FROM QARPA_CARGOS WHERE CODIGO = 7"), QStringLiteral("NOVA PESSOA ALTERADA"));

    // Queues a yes for the delete confirmation.
    t.dialogos.proximaResposta(true);
    Clica(&janela, "BtnExcluir");
    QVERIFY2(t.dialogos.caixas.empty(), qPrintable(t.dialogos.textos().join('|')));
    QCOMPARE(t.consulta("SELECT COUNT(*) FROM QARPA_CARGOS WHERE CODIGO = 7"), QStringLiteral("0"));
    // After the delete, the list is back to six rows.
    QCOMPARE(Componente<QTableView>(&janela, "DBGrid1")->model()->rowCount(), 6);
}

void TFrmCargosTest::listaVaziaNaoAlteraNemExclui() {
    JanelasTeste t;
    // The table is emptied through the data module before the window opens.
    t.dm->SQL(QStringLiteral("DELETE FROM QARPA_CARGOS"));
    TFrmCargos janela(*t.dm);
    janela.show();
    Clica(&janela, "BtnAlterar");
    Clica(&janela, "BtnExcluir");
    // Each button shows its own message, and no confirmation question is asked.
    QCOMPARE(t.dialogos.textos(), (QStringList{QString::fromUtf8("Não existem registros para alterar!!!"),
                                               QString::fromUtf8("Não existem registros para Excluir!")}));
    // Neither refusal asks a question.
    QVERIFY(t.dialogos.perguntas.empty());
    QVERIFY(Componente<QPushButton>(&janela, "BtnAlterar")->isEnabled());
    QCOMPARE(t.consulta("SELECT COUNT(*) FROM QARPA_CARGOS"), QStringLiteral("0"));
}

void TFrmCargosTest::tituloOrdenaAsPessoas() {
    JanelasTeste t;
    TFrmCargos janela(*t.dm);
    Mostra(janela);
    auto* grade = Componente<QTableView>(&janela, "DBGrid1");
    // On the name column, the first click sorts ascending and the second descending.
    ClicaTitulo(grade, 2);
    QCOMPARE(grade->model()->index(0, 2).data().toString(), QStringLiteral("ANA PAULA DE MORAES"));
    QCOMPARE(Edit(&janela, "EdtNome")->text(), QStringLiteral("ANA PAULA DE MORAES"));  // the edits follow
    ClicaTitulo(grade, 2);
    QCOMPARE(grade->model()->index(0, 2).data().toString(), QString::fromUtf8("SEBASTIÃO RIBEIRO LIMA"));
    ClicaTitulo(grade, 1);
    QCOMPARE(grade->model()->index(0, 1).data().toString(), QStringLiteral("12345678909"));
}

// The apostrophe goes through the shared save of the register windows and
// comes back as typed.
void TFrmCargosTest::apostrofoGravadoELidoDeVolta() {
    JanelasTeste t;
    {
        TFrmCargos janela(*t.dm);
        Mostra(janela);
        Clica(&janela, "BtnAlterar");
        Digita(&janela, "EdtNome", QStringLiteral("FULANO D'AVILA"));
        Digita(&janela, "EdtEndereco", QStringLiteral("Rua D'Ouro, 1"));
        Clica(&janela, "BtnOk");
        QVERIFY2(t.dialogos.caixas.empty(), qPrintable(t.dialogos.textos().join('|')));
    }
    QCOMPARE(t.consulta("SELECT NOME || '|' || ENDERECO FROM QARPA_CARGOS WHERE CODIGO = 1"),
             QStringLiteral("FULANO D'AVILA|Rua D'Ouro, 1"));
    TFrmCargos reaberta(*t.dm);
    Mostra(reaberta);
    QCOMPARE(Edit(&reaberta, "EdtNome")->text(), QStringLiteral("FULANO D'AVILA"));
}

// More digits than CPF or Cep hold are refused, typed or pasted, with a
// word under the edit: what the edit shows is what is stored.
void TFrmCargosTest::digitosAlemDoCampoRecusados() {
    JanelasTeste t;
    TFrmCargos janela(*t.dm);
    Mostra(janela);
    Clica(&janela, "BtnAlterar");
    // colado is pasted and mostrado is the text after the paste (empty means the whole paste was
    // refused). digitado is then typed, and fica is what remains. A Cep paste of 11 digits is
    // refused and 9 typed digits keep 8. An 11-digit CPF paste is accepted as digits. A 12-digit
    // one is refused.
    const struct {
        const char* edit;
        const char* colado;
        const char* mostrado;  // after the paste
        const char* digitado;  // typed after it, one digit too many
        const char* fica;
    } casos[] = {
        {"EdtCep", "78.000-1234", "", "123456789", "12345678"},
        {"EdtCPF", "529.982.247-25", "52998224725", "3", "52998224725"},
        {"EdtCPF", "529.982.247-251", "", "529982247251", "52998224725"},
    };
    for (const auto& caso : casos) {
        QLineEdit* edit = Edit(&janela, caso.edit);
        edit->setFocus();
        edit->clear();
        QGuiApplication::clipboard()->setText(QString::fromLatin1(caso.colado));
        edit->paste();
        QCOMPARE(edit->text(), QString::fromLatin1(caso.mostrado));
        QTest::keyClicks(edit, QString::fromLatin1(caso.digitado));
        QCOMPARE(edit->text(), QString::fromLatin1(caso.fica));
        // Each refusal shows a tooltip containing "no máximo".
        QVERIFY(QToolTip::text().contains(QString::fromUtf8("no máximo")));
    }
    Clica(&janela, "BtnOk");
    // The stored CPF and Cep are the last values left in the two edits.
    QCOMPARE(t.consulta("SELECT CPF || '|' || CEP FROM QARPA_CARGOS WHERE CODIGO = 1"),
             QStringLiteral("52998224725|12345678"));
}

// A character outside the court file's code page is refused where it is
// typed or pasted, with a balloon naming it; the rest of the code page is taken.
void TFrmCargosTest::caracteresForaDoArquivoRecusados() {
    JanelasTeste t;
    TFrmCargos janela(*t.dm);
    Mostra(janela);
    Clica(&janela, "BtnAlterar");
    QLineEdit* nome = Edit(&janela, "EdtNome");
    nome->setFocus();
    const QString antes = nome->text();
    // Each character is tried by insert and by a paste with a prefix; both leave the name
    // unchanged.
    for (const QString& fora : {QString::fromUtf8("😀"), QString::fromUtf8("中")}) {
        nome->insert(fora);
        QCOMPARE(nome->text(), antes);
        QVERIFY2(QToolTip::text().contains(QStringLiteral("\"%1\"").arg(fora)), qPrintable(QToolTip::text()));
        QGuiApplication::clipboard()->setText(QStringLiteral("JOSE ") + fora);
        nome->paste();
        QCOMPARE(nome->text(), antes);
    }
    // The tooltip names the refused character by code point.
    QVERIFY(QToolTip::text().contains(QStringLiteral("U+4E2D")));
    nome->clear();
    // A curly apostrophe, an en dash and a euro sign are taken and stored as typed.
    nome->insert(QString::fromUtf8("JOSÉ D’ÁVILA – €"));
    Clica(&janela, "BtnOk");
    QCOMPARE(t.consulta("SELECT NOME FROM QARPA_CARGOS WHERE CODIGO = 1"), QString::fromUtf8("JOSÉ D’ÁVILA – €"));
}

// QTEST_MAIN creates the application and runs every private slot.
QTEST_MAIN(TFrmCargosTest)
#include "TFrmCargosTest.moc"
