// "qarpa-cli relatorio" as the user runs it, without a display: the annex 7
// PDF or spreadsheet and its exit statuses, the refused and failed runs that
// leave no file, and bad usage.
#include "../common/ImprimeQString.h"
#include "ExecutaCli.h"
#include "fixtures/BancosTeste.h"
#include "fixtures/ExecutaSqlTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace qarpa {
namespace {

class RelatorioCli : public ::testing::Test {
protected:
    void SetUp() override {
        // If the temporary folder cannot be made, the test stops here, before any database or file
        // path is built inside it.
        ASSERT_TRUE(raiz.isValid());
        bancos = CriaBancosTeste(raiz.filePath("bancos"));
        // The payables data is loaded into the databases this fixture has just created. Every test
        // therefore starts from the same loaded state.
        CarregaRestosAPagar(bancos);
        // Only a path is built here. No file exists until a run writes one, which lets later tests
        // check that refused runs leave nothing behind.
        pdf = raiz.filePath("anexo7.pdf");
    }

    // Every run covers months 01 to 03 on the fixture's databases. Only the destination and the
    // annex vary, and the destination's ending picks a PDF or a spreadsheet, as BadUsage shows.
    Execucao relatorio(const QString& saida, const QString& anexo = QStringLiteral("rreo07")) {
        return ExecutaCli({"relatorio", "--config", bancos.pasta, "--anexo", anexo, "--de", "01", "--ate", "03",
                           "--saida", saida});
    }

    // Declared first, so it is destroyed last, after the databases that live inside it.
    QTemporaryDir raiz;
    BancosTeste bancos;
    QString pdf;
};

TEST_F(RelatorioCli, Annex7WritesThePdfAndWarnsOfEntriesLeftOut) {
    const Execucao execucao = relatorio(pdf);
    // The CLI's output is printed on failure, so a wrong exit status comes with the program's own
    // message.
    EXPECT_EQ(execucao.codigo, 0) << execucao.saida.toStdString();
    // The count of 2 and the sum of R$ 1.000,00 come from the payables loaded in SetUp, so
    // changing that data changes this text.
    EXPECT_TRUE(execucao.saida.contains(QString::fromUtf8("Atenção: 2 lançamento(s) de restos a pagar, no valor de "
                                                          "R$ 1.000,00, não constam do relatório")));
    EXPECT_TRUE(execucao.saida.contains(QString::fromUtf8("(1 página(s))")));
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // Only the first five bytes are read: the header is enough to show a PDF was written, without
    // parsing the rest.
    EXPECT_TRUE(arquivo.read(5) == "%PDF-");
    // Nothing but the PDF is left in its folder.
    EXPECT_EQ(QDir(raiz.path()).entryList(QDir::Files), QStringList{"anexo7.pdf"});
}

// A shell without a session (a scheduled run, a root login) has no runtime
// folder: no text of the toolkit's own, in English, reaches the user.
TEST_F(RelatorioCli, WithoutASessionNothingButThePortugueseOutputIsPrinted) {
    // Starts from the test's own environment, so the runtime folder is the only difference from an
    // ordinary run.
    QProcessEnvironment semSessao = QProcessEnvironment::systemEnvironment();
    semSessao.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // Uses the "repasses" annex rather than the fixture's rreo07. The empty second argument is
    // there only to reach the environment parameter.
    const Execucao execucao =
        ExecutaCli({"relatorio", "--config", bancos.pasta, "--anexo", "repasses", "--de", "01", "--ate", "03",
                    "--saida", raiz.filePath("repasses.pdf")},
                   {}, semSessao);
    EXPECT_EQ(execucao.codigo, 0) << execucao.saida.toStdString();
    // Any text at all on the error stream fails the test, not just English text.
    EXPECT_EQ(execucao.erros, QString());
}

// A workbook's library puts temporary files of its own beside it: they are gone too.
TEST_F(RelatorioCli, Annex7AsASpreadsheetWhenTheNameEndsInCsvOrXlsxInAnyCase) {
    // Uppercase endings check that the format is chosen by the name's ending, whatever its case.
    for (const char* nome : {"anexo7.CSV", "anexo7.XLSX"}) {
        SCOPED_TRACE(nome);
        const QString arquivo = raiz.filePath(nome);
        const Execucao execucao = relatorio(arquivo);
        EXPECT_EQ(execucao.codigo, 0) << execucao.saida.toStdString();
        // Ten lines is the row count expected from the fixture data in both formats.
        EXPECT_TRUE(execucao.saida.contains(QString::fromUtf8("Planilha gravada em %1 (10 linha(s)).").arg(arquivo)))
            << execucao.saida.toStdString();
        QFile lido(arquivo);
        ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
        const QByteArray bytes = lido.readAll();
        // Matches the uppercase names of this loop exactly; a lowercase ".xlsx" would fall into
        // the CSV branch.
        if (arquivo.endsWith("XLSX")) {
            EXPECT_TRUE(bytes.startsWith("PK\x03\x04")) << "a zip package";
        } else {
            EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF" "DEMONSTRATIVO DOS RESTOS A PAGAR POR PODER E ORG"));
            // One whole row fixes the layout: semicolons between fields, decimal commas without
            // thousands points, the minus sign kept on -150,00, and CRLF at both ends of the line.
            EXPECT_TRUE(bytes.contains("\r\nPoder;02;PODER EXECUTIVO(exceto Intra-Or\xC3\xA7" "am.)-(I);1000,00;2000,00;0,00;"
                                       "400,00;2600,00;0,00;500,00;-150,00;0,00;350,00\r\n"))
                << bytes.toStdString();
        }
        // Hidden and System are listed too, so a leftover temporary file of the workbook library
        // would show up whatever its kind.
        EXPECT_EQ(QDir(raiz.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{nome});
        // Removed so that the next name's listing expects only its own file.
        QFile::remove(arquivo);
    }
}

TEST_F(RelatorioCli, RefusedOrFailedRunsLeaveNoFile) {
    struct Caso {
        const char* sql;
        int codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"UPDATE DESPES SET CODLO_ANT = NULL WHERE PKEMP = 9001;", 2, "sem Poder e Orgão Definidos"},
        {"DROP PROCEDURE CALCULA_APAGAR;", 3, "Ocorreram Problemas..."},
        // A missing table gets the structure message, as in the other reports.
        {"DROP VIEW VIEWVAPAG;", 3, "ERRO DE ESTRUTURA: A Tabela \"VIEWVAPAG\" não foi encontrada no banco de dados"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.sql);
        // COMMIT is appended so the breakage is committed before the CLI opens the databases.
        ExecutaSqlTeste(bancos.host, QString::fromLatin1(caso.sql) + " COMMIT;");
        // The same broken database is tried with all three formats, and each must give the same
        // status and message and leave no file.
        for (const QString& arquivo : {pdf, raiz.filePath("anexo7.csv"), raiz.filePath("anexo7.xlsx")}) {
            const Execucao execucao = relatorio(arquivo);
            EXPECT_EQ(execucao.codigo, caso.codigo);
            EXPECT_TRUE(execucao.saida.contains(QString::fromUtf8(caso.mensagem))) << execucao.saida.toStdString();
            EXPECT_FALSE(QFile::exists(arquivo));
        }
        // The databases are rebuilt and reloaded after each case, so the next case breaks intact
        // data instead of adding to the last breakage.
        bancos = CriaBancosTeste(raiz.filePath("bancos"));
        CarregaRestosAPagar(bancos);
    }
}

TEST_F(RelatorioCli, AnUnwritableDestinationExits3WithTheReasonInPortuguese) {
    const Execucao semPasta = relatorio(raiz.filePath("nao/existe/anexo7.pdf"));
    EXPECT_EQ(semPasta.codigo, 3);
    EXPECT_TRUE(semPasta.saida.contains(QString::fromUtf8("Não foi possível gravar o arquivo")))
        << semPasta.saida.toStdString();
    EXPECT_TRUE(semPasta.saida.contains(QString::fromUtf8("a pasta não existe")));

    // A folder that exists but takes no new file is not said to be missing.
    const Execucao proc = relatorio(QStringLiteral("/proc/versao.pdf"));
    EXPECT_EQ(proc.codigo, 3);
    EXPECT_TRUE(proc.saida.contains(QString::fromUtf8("a pasta /proc não aceita arquivos novos"))) << proc.saida.toStdString();

    // A folder whose name ends as a report's would.
    ASSERT_TRUE(QDir(raiz.path()).mkdir("pasta.csv"));
    const Execucao pasta = relatorio(raiz.filePath("pasta.csv"));
    EXPECT_EQ(pasta.codigo, 3);
    EXPECT_TRUE(pasta.saida.contains(QString::fromUtf8("o nome indicado é uma pasta"))) << pasta.saida.toStdString();
}

// The payables split at the year before the exercise: taking that year for
// the exercise itself would leave the heading right and put the amounts of
// "Exercícios Anteriores" and "Em 31 de Dezembro" in the wrong columns.
TEST_F(RelatorioCli, Annex7SplitsThePayablesAtTheYearBeforeTheExercise) {
    ASSERT_EQ(relatorio(pdf).codigo, 0);
    QProcess processo;
    // With -layout, each table row comes out as one text line with its columns side by side. The
    // "-" argument sends the text to standard output.
    processo.start("pdftotext", {"-layout", pdf, "-"});
    // If pdftotext is missing or takes longer than 30 seconds, waitForFinished returns false and
    // the test fails here.
    ASSERT_TRUE(processo.waitForFinished(30000));
    const QString texto = QString::fromUtf8(processo.readAllStandardOutput());
    // The heading must name December of 2015 exactly twice, once for each of the two columns split
    // at that year.
    EXPECT_EQ(texto.count(QStringLiteral("Dezembro 2015")), 2) << texto.toStdString();
    // The amounts of the line in print order: registered before 2015, in 2015, ...
    const QRegularExpression linha(QStringLiteral("GABINETE DO PREFEITO +(\\S+) +(\\S+) "));
    const QRegularExpressionMatch achada = linha.match(texto);
    ASSERT_TRUE(achada.hasMatch()) << texto.toStdString();
    // 1.000,00 is the amount registered before 2015 and 2.000,00 the amount from 2015; swapped
    // columns would reverse them.
    EXPECT_EQ(achada.captured(1), QStringLiteral("1.000,00"));
    EXPECT_EQ(achada.captured(2), QStringLiteral("2.000,00"));
}

// An existing name that is not a regular file is never replaced, behind a
// symbolic link neither; the run stops before its work with the name.
TEST_F(RelatorioCli, ADestinationThatIsNotARegularFileIsRefused) {
    const QString fifo = raiz.filePath("fila.csv");
    // The test stops if the FIFO cannot be made, for example on a filesystem that does not support
    // FIFOs.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    const QString atalho = raiz.filePath("atalho.pdf");
    // One link has a report's ending and one a spreadsheet's, both pointing at the FIFO, so the
    // target is checked on both ways of writing.
    ASSERT_TRUE(QFile::link(fifo, atalho));
    const QString atalhoPlanilha = raiz.filePath("atalho.xlsx");
    ASSERT_TRUE(QFile::link(fifo, atalhoPlanilha));
    const struct {
        QString saida;
        QString motivo;
    } casos[] = {
        {fifo, QString::fromUtf8("o nome indicado é um pipe nomeado (FIFO), não um arquivo comum")},
        {atalho, QString::fromUtf8("o nome indicado é um atalho para %1, que é um pipe nomeado (FIFO)").arg(fifo)},
        {atalhoPlanilha, QString::fromUtf8("o nome indicado é um atalho para %1, que é um pipe nomeado (FIFO)").arg(fifo)},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.saida.toStdString());
        const Execucao execucao = relatorio(caso.saida);
        EXPECT_EQ(execucao.codigo, 3);
        // The message names the path as given, the link and not its target, followed by a colon
        // and the reason.
        EXPECT_TRUE(execucao.saida.contains(QString::fromUtf8("Não foi possível gravar o arquivo %1: ").arg(caso.saida)))
            << execucao.saida.toStdString();
        EXPECT_TRUE(execucao.saida.contains(caso.motivo)) << execucao.saida.toStdString();
        // No success message may follow the refusal, since the run stops before writing.
        EXPECT_FALSE(execucao.saida.contains(QString::fromUtf8("Relatório gravado")));
    }
    // The link is still a link, so it was neither replaced nor removed.
    EXPECT_TRUE(QFileInfo(atalho).isSymLink());
    struct stat estado {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &estado), 0);
    // stat on the FIFO's own path shows it is still a FIFO and was not replaced by a regular file.
    EXPECT_TRUE(S_ISFIFO(estado.st_mode));
    // System makes the FIFO and the links to it show in the list. The exact list proves that no
    // other file was created.
    EXPECT_EQ(QDir(raiz.path()).entryList(QDir::Files | QDir::System),
              QStringList({"atalho.pdf", "atalho.xlsx", "fila.csv"}));
}

// No fixture and no --config: each run is expected to be refused while its arguments are read,
// before any database is opened.
TEST(RelatorioCliUso, BadUsage) {
    // Months must be exactly two digits from 01 to 12, so "1" fails as well as "13". Entities
    // accept only ASCII digits, and a trailing newline fails in every option.
    const std::vector<std::pair<QStringList, const char*>> casos = {
        {{"relatorio", "--de", "01", "--ate", "02", "--saida", "x.pdf"}, "falta a opção --anexo"},
        {{"relatorio", "--anexo", "rreo08", "--de", "01", "--ate", "02", "--saida", "x.pdf"}, "anexo inválido: rreo08"},
        {{"relatorio", "--anexo", "rreo07", "--de", "13", "--ate", "02", "--saida", "x.pdf"}, "mês inválido em --de: 13"},
        {{"relatorio", "--anexo", "rreo07", "--de", "1", "--ate", "02", "--saida", "x.pdf"}, "mês inválido em --de: 1"},
        {{"relatorio", "--anexo", "rreo07", "--de", "01", "--ate", "13", "--saida", "x.pdf"}, "mês inválido em --ate: 13"},
        {{"relatorio", "--anexo", "rreo07", "--de", "01", "--ate", "02"}, "falta a opção --saida"},
        {{"relatorio", "--anexo", "rreo07", "--de", "01", "--ate", "02", "--saida", "x.pdf", "--entidade", "1;"},
         "entidade inválida"},
        {{"relatorio", "--anexo"}, "a opção --anexo exige um valor"},
        // Whole values only: "$" of a pattern also matches before a final newline.
        {{"relatorio", "--anexo", "rreo07", "--de", "01\n", "--ate", "02", "--saida", "x.pdf"}, "mês inválido em --de"},
        {{"relatorio", "--anexo", "rreo07", "--de", "01", "--ate", "03\n", "--saida", "x.pdf"}, "mês inválido em --ate"},
        {{"relatorio", "--anexo", "leis", "--de", "01", "--ate", "02", "--saida", "x.pdf", "--entidade", "1\n"},
         "entidade inválida"},
        {{"relatorio", "--anexo", "leis", "--de", "01", "--ate", "02", "--saida", "x.pdf", "--entidade", "\u0661"},
         "entidade inválida"},
        {{"relatorio", "--anexo", "rreo07\n", "--de", "01", "--ate", "02", "--saida", "x.pdf"}, "anexo inválido"},
        {{"relatorio", "--anexo", "rreo07", "--de", "01", "--ate", "02", "--saida", "x.pdf", "--entidade", "1"},
         "o anexo rreo07 não tem escolha de entidade"},
        {{"relatorio", "--anexo", "rreo07", "--de", "01", "--ate", "02", "--saida", "anexo7.txt"},
         "o arquivo de --saida deve terminar em .pdf (relatório), .xlsx ou .csv (planilha): anexo7.txt"},
        {{"relatorio", "--anexo", "rreo07", "--de", "01", "--ate", "02", "--saida", "csv"}, "deve terminar em .pdf"},
    };
    for (const auto& [argumentos, motivo] : casos) {
        SCOPED_TRACE(argumentos.join(' ').toStdString());
        const Execucao uso = ExecutaCli(argumentos);
        // Every bad usage gives the same status, 64, whichever option is at fault.
        EXPECT_EQ(uso.codigo, 64);
        // The reason goes to the error stream, not to standard output.
        EXPECT_TRUE(uso.erros.contains(QString::fromUtf8(motivo))) << uso.erros.toStdString();
    }
    // "--help" on its own prints the usage text on standard output.
    EXPECT_TRUE(ExecutaCli({"--help"}).saida.contains("Uso: qarpa-cli relatorio"));
}

}  // namespace
}  // namespace qarpa
