// A user puts right, only through the windows, a municipality whose export
// fails every register pre-check: the lines of a failed run open the
// registers, the persons window adds the missing authoriser and accountant
// with their terms, and the next run writes a file the checker passes.
#include "GeradorAberto.h"
#include "ModuloTeste.h"
#include "app/AplicacaoQarpa.h"
#include "export/verificacao/VerificaArquivo.h"
#include "fixtures/ExecutaSqlTeste.h"
#include "registers/JanelasTeste.h"
#include "ui/DigitaNaGrade.h"
#include "ui/EditData.h"
#include "ui/LinhaDoMemo.h"
#include "ui/ModaisRoteirizados.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>

using namespace qarpa;
using namespace qarpa::teste;

namespace {

// The court municipality code, the court code of entity 2, the type of
// entity 3, one FUNDEB correlation, and both persons of entity 2 for 401.
const QString Falhas = QStringLiteral(
    "UPDATE CADCLI SET COD_MUNIC = NULL;"
    "UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 2;"
    "UPDATE TABEMPRESA SET TIPO_TCE = NULL WHERE EMPRESA = 3;"
    "UPDATE RECORC_DEDUCOES SET COD_TCE = NULL WHERE FICHA = 601;"
    "DELETE FROM QARPA_RELCARGO WHERE EMPRESA = 2 AND QUADR = 401;"
    "COMMIT;");

const QString Ordenador = QStringLiteral("CARLOS EDUARDO NUNES");
const QString Contadora = QStringLiteral("PATRICIA LOPES");

void Digita(QLineEdit* edit, const QString& texto) {
    edit->selectAll();
    QTest::keyClicks(edit, texto);
}

void Digita(QDialog& janela, const char* nome, const QString& texto) {
    Digita(Componente<QLineEdit>(&janela, nome), texto);
}

void Marca(QDialog& janela, const char* grupo, const char* item) {
    for (QRadioButton* opcao : Componente<QWidget>(&janela, grupo)->findChildren<QRadioButton*>())
        // On its mark: a radio button takes no click right of its text.
        if (opcao->text() == QString::fromUtf8(item))
            return QTest::mouseClick(opcao, Qt::LeftButton, {}, QPoint(6, opcao->height() / 2));
    QFAIL(item);
}

// Clicks the cell in `coluna` of the row whose `colunaChave` shows `chave`.
void ClicaNaLinha(QDialog& janela, const char* grade, int colunaChave, const QString& chave, int coluna) {
    auto* tabela = Componente<QTableView>(&janela, grade);
    for (int linha = 0; linha < tabela->model()->rowCount(); ++linha)
        if (tabela->model()->index(linha, colunaChave).data().toString() == chave)
            return QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {},
                                     tabela->visualRect(tabela->model()->index(linha, coluna)).center());
    QFAIL(qPrintable(chave));
}

QString EntidadeDaGrade(QDialog& janela) {
    return Componente<QTableView>(&janela, "dbgrid1")->currentIndex().siblingAtColumn(0).data().toString();
}

// A new person saved in the persons window, then the terms window opened.
ModaisRoteirizados::Passo NovaPessoa(const char* cpf, const QString& nome, const char* cargo, const char* tipo) {
    return [=](QDialog& janela) {
        Clica(&janela, "BtnIncluir");
        Digita(janela, "EdtCPF", QString::fromLatin1(cpf));
        Digita(janela, "EdtNome", nome);
        Digita(janela, "EdtCargo", QString::fromLatin1(cargo));
        Marca(janela, "rb", tipo);
        Clica(&janela, "BtnOk");
        Clica(&janela, "btnrelaciona");
        Clica(&janela, "BtnSair");
    };
}

}  // namespace

class CorrecaoGuiadaTest : public QObject {
    Q_OBJECT

private slots:
    void userPutsEveryRegisterCheckRightThroughTheWindows() {
        ModuloTeste modulo;
        ExecutaSqlTeste(modulo.bancos.host, Falhas);
        ModaisRoteirizados modais;
        GeradorAberto aberto(modulo, QStringLiteral("401"));
        aberto.gera();
        // The entities are checked only once the municipality code is there.
        QCOMPARE(aberto.codigosNoMemo(), (QStringList{"I.0001", "I.0006", "I.0011", "I.0012"}));
        QVERIFY(!QFile::exists(aberto.arquivoFinal()));

        modais.proximo([](QDialog& janela) {
            Clica(&janela, "BtnAltera");
            Digita(janela, "DBEdit1", QStringLiteral("187"));
            Clica(&janela, "btnok");
            Clica(&janela, "BtnSair");
        });
        QVERIFY(DuploCliqueNaLinha(aberto.memo(), QStringLiteral("Erro: I.0001 - ")));
        aberto.gera();
        QCOMPARE(aberto.codigosNoMemo(), (QStringList{"I.0003", "I.0005", "I.0006", "I.0011", "I.0012"}));

        // The court code typed on the row the register opens on, entity 2.
        modais.proximo([](QDialog& janela) {
            QCOMPARE(EntidadeDaGrade(janela), QStringLiteral("2"));
            Clica(&janela, "BtnAlterar");
            auto* grade = Componente<QTableView>(&janela, "dbgrid1");
            QVERIFY(DigitaNaGrade(*grade, grade->currentIndex().row(), 2, QStringLiteral("1102")));
            Clica(&janela, "btnok");
            Clica(&janela, "BtnSair");
        });
        QVERIFY(DuploCliqueNaLinha(aberto.memo(), QStringLiteral("Erro: I.0003 - ")));
        // The type of entity 3 picked with F3.
        modais.proximo([](QDialog& janela) {
            QCOMPARE(EntidadeDaGrade(janela), QStringLiteral("3"));
            Clica(&janela, "BtnAlterar");
            QTest::keyClick(Componente<QTableView>(&janela, "dbgrid1"), Qt::Key_F3);
            Clica(&janela, "btnok");
            Clica(&janela, "BtnSair");
        });
        modais.proximo(EscolheLinha(6));
        QVERIFY(DuploCliqueNaLinha(aberto.memo(), QStringLiteral("Erro: I.0005 - ")));

        // The court revenue of FUNDEB deduction 601 picked with F2.
        modais.proximo([](QDialog& janela) {
            Clica(&janela, "BtnAlterar");
            ClicaNaLinha(janela, "dbgrid1", 1, QStringLiteral("601"), 5);
            QTest::keyClick(Componente<QTableView>(&janela, "dbgrid1"), Qt::Key_F2);
            Clica(&janela, "btnok");
            Clica(&janela, "BtnSair");
        });
        modais.proximo(EscolheLinha(3));
        QVERIFY(DuploCliqueNaLinha(aberto.memo(), QStringLiteral("Erro: I.0006 - ")));

        // The authoriser, whose term the line presets on entity 2 and 401.
        modais.proximo(NovaPessoa("52998224725", Ordenador, "PRESIDENTE DA CAMARA", "Ordenador"));
        modais.proximo([](QDialog& relaciona) {
            QCOMPARE(Componente<QLineEdit>(&relaciona, "EditEmpresa")->text(), QStringLiteral("2"));
            QCOMPARE(Componente<EditData>(&relaciona, "DtFim")->texto(), QStringLiteral("30/04/2016"));
            ClicaNaLinha(relaciona, "DBGrid2", 1, Ordenador, 1);
            Clica(&relaciona, "RzBitBtn2");
        });
        QVERIFY(DuploCliqueNaLinha(aberto.memo(), QStringLiteral("Erro: I.0011 - ")));

        // The accountant from the main window's button: the term typed in full.
        modais.proximo(NovaPessoa("11144477735", Contadora, "CONTADORA", "Contador"));
        modais.proximo([](QDialog& relaciona) {
            ClicaNaLinha(relaciona, "DBGrid2", 1, Contadora, 1);
            Marca(relaciona, "box", "1º QUADRIMESTRE");
            Digita(relaciona, "EditEmpresa", QStringLiteral("2"));
            Digita(Componente<EditData>(&relaciona, "DtIni")->edit(), QStringLiteral("15012016"));
            Digita(Componente<EditData>(&relaciona, "DtFim")->edit(), QStringLiteral("30042016"));
            Clica(&relaciona, "RzBitBtn2");
        });
        Clica(aberto.janela, "btncargo");

        QCOMPARE(modais.abertas, (QStringList{"FrmMunic", "FrmEntidade", "FrmEntidade", "FrmTipoEntidade",
                                              "FrmReceitaFundeb", "FrmLocReceitaFundeb", "FrmCargos", "FrmRelaciona",
                                              "FrmCargos", "FrmRelaciona"}));
        QVERIFY(modais.inesperadas.isEmpty());
        QVERIFY(modulo.dialogos.perguntas.empty());
        QCOMPARE(modulo.consulta(QStringLiteral(
                     "SELECT CAST(LIST(NOME || ' ' || TIPO || ' ' || DATAINICIO || ' ' || DATAFIM, ', ') AS "
                     "VARCHAR(300)) FROM (SELECT C.NOME, C.TIPO, R.DATAINICIO, R.DATAFIM FROM QARPA_RELCARGO R "
                     "JOIN QARPA_CARGOS C ON C.CODIGO = R.CODIGO WHERE R.EMPRESA = 2 AND R.QUADR = 401 "
                     "ORDER BY R.DATAINICIO)")),
                 Ordenador + QStringLiteral(" 1 2016-01-01 2016-04-30, ") + Contadora +
                     QStringLiteral(" 2 2016-01-15 2016-04-30"));

        aberto.gera();
        QCOMPARE(aberto.memo().toPlainText(), QString());
        const QString sucesso = QString::fromUtf8("Registro(s) alterado(s) com sucesso!!!");
        const QString cancelada = QString::fromUtf8("Operação Cancelada!\r\rExistem erros que devem ser corrigidos!!!");
        QCOMPARE(modulo.dialogos.textos(),
                 (QStringList{cancelada, QStringLiteral("Registro alterado com sucesso!!!"), cancelada, sucesso,
                              sucesso, sucesso, QStringLiteral("Arquivos Gerados com Sucesso!")}));
        QStringList problemas;
        const ResultadoVerificacao verificacao = VerificaArquivoExportacao(
            aberto.arquivoFinal(), QStringLiteral("401"),
            [&problemas](const ProblemaArquivo& problema) { problemas << TextoProblema(problema); });
        QVERIFY(verificacao.lido);
        QCOMPARE(problemas, QStringList());
        QFile arquivo(aberto.arquivoFinal());
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const QByteArray conteudo = arquivo.readAll();
        QVERIFY(conteudo.contains("52998224725") && conteudo.contains("11144477735"));
    }
};

int main(int argc, char** argv) {
    qarpa::AplicacaoQarpa aplicacao(argc, argv);
    CorrecaoGuiadaTest teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "CorrecaoGuiadaTest.moc"
