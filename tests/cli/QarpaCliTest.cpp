// qarpa-cli as the user runs it: usage, exit statuses, what it prints, and
// the whole file of every reference period against its expected copy.
// QARPA_REGERA_ESPERADOS=1 rewrites the expected files from this run and
// fails (outside CI; under CI it only fails).
#include "../common/ImprimeQString.h"
#include "ExecutaCli.h"
#include "fixtures/BancosTeste.h"
#include "fixtures/ExecutaSqlTeste.h"
#include "fixtures/SistemaPequeno.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace qarpa {
namespace {

class QarpaCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(raiz.isValid());
        bancos = CriaBancosTeste(raiz.filePath("bancos"));
        destino = raiz.filePath("saida");
        QDir().mkpath(destino);
    }

    Execucao exporta(const QStringList& extra) {
        return ExecutaCli(QStringList{"exportar", "--config", bancos.pasta, "--destino", destino, "--data",
                                      "10/05/2016"} +
                          extra);
    }

    QTemporaryDir raiz;
    BancosTeste bancos;
    QString destino;
};

// A NUL byte stored in the database and quoted by a failure never reaches
// the terminal, and the failure reads in Portuguese.
TEST_F(QarpaCli, AFailureQuotingAControlByteOfTheDatabasePrintsNeitherItNorEnglish) {
    ExecutaSqlTeste(bancos.host, "UPDATE CADCLI SET MEXER = '1' || ASCII_CHAR(0) || '6'; COMMIT;");
    const Execucao run = exporta({"--referencia", "401"});
    EXPECT_EQ(run.codigo, 3) << run.saida.toStdString();
    EXPECT_FALSE(run.saida.contains(QChar(0))) << run.saida.toStdString();
    EXPECT_TRUE(run.saida.contains(QString::fromUtf8("'16' não é um ano válido"))) << run.saida.toStdString();
}

// The host database on a read-only disk: the engine's refusal reads in
// Portuguese, its own line after it.
TEST(QarpaCliBanco, ADatabaseOnAReadOnlyDiskIsRefusedInPortuguese) {
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    teste::SistemaPequeno disco(raiz.filePath("disco"), "20m");
    if (!disco.montado()) GTEST_SKIP() << "cannot mount a small file system here (root only)";
    const BancosTeste bancos = CriaBancosTeste(raiz.filePath("disco/bancos"));
    ASSERT_EQ(QProcess::execute("mount", {"-o", "remount,ro", raiz.filePath("disco")}), 0);

    const Execucao run = ExecutaCli({"exportar", "--config", bancos.pasta, "--referencia", "401", "--destino", raiz.path()});
    EXPECT_EQ(run.codigo, 3);
    EXPECT_EQ(run.saida, QString::fromUtf8("sem permissão para ler e gravar no banco de dados %1 (o arquivo ou o disco é "
                                           "somente leitura)\nMensagem do banco de dados: no permission for read-write "
                                           "access to database %1\n")
                             .arg(bancos.host))
        << run.saida.toStdString() << run.erros.toStdString();
}

TEST(QarpaCliUso, HelpExplainsTheCommandInPortuguese) {
    const Execucao ajuda = ExecutaCli({"--help"});
    EXPECT_EQ(ajuda.codigo, 0);
    EXPECT_TRUE(ajuda.saida.startsWith("Uso: qarpa-cli exportar"));
    EXPECT_TRUE(ajuda.saida.contains(QString::fromUtf8("Códigos de saída: 0 arquivo gerado sem inconsistências")));
    EXPECT_TRUE(ajuda.saida.contains("Uso: qarpa-cli verificar <arquivo> [--referencia <401|402|403|901|999>]"));
    EXPECT_TRUE(ajuda.saida.contains(QString::fromUtf8("Códigos de saída: 0 arquivo válido; 1 problemas encontrados")));
}

TEST(QarpaCliUso, BadUsageExits64WithTheReason) {
    const std::vector<std::pair<QStringList, const char*>> casos = {
        {{}, ""},
        {{"importar"}, "comando desconhecido: importar"},
        {{"exportar", "--destino", "/tmp"}, "falta a opção --referencia"},
        {{"exportar", "--referencia", "401"}, "falta a opção --destino"},
        {{"exportar", "--referencia", "998", "--destino", "/tmp"}, "referência inválida: 998"},
        {{"exportar", "--referencia", "401", "--destino", "/tmp", "--entidade", "1 OR 1=1"}, "entidade inválida"},
        {{"exportar", "--referencia", "401", "--destino", "/tmp", "--entidade", "1\n"}, "entidade inválida"},
        {{"exportar", "--referencia", "401", "--destino", "/tmp", "--entidade", "\u0661"}, "entidade inválida"},
        {{"exportar", "--referencia", "401", "--destino", "/tmp", "--data", "31/02/2016"}, "data inválida"},
        // The declaration field takes 20 digits: nothing else is dropped or cut without a word.
        {{"exportar", "--referencia", "401", "--destino", "/tmp", "--declaracao", "12ab"},
         "declaração inválida: 12ab (só dígitos, no máximo 20)"},
        {{"exportar", "--referencia", "401", "--destino", "/tmp", "--declaracao", "-5"}, "declaração inválida: -5"},
        {{"exportar", "--referencia", "401", "--destino", "/tmp", "--declaracao", "2016/000123"},
         "declaração inválida"},
        {{"exportar", "--referencia", "401", "--destino", "/tmp", "--declaracao", "123456789012345678901"},
         "declaração inválida: 123456789012345678901"},
        {{"exportar", "--referencia", "401", "--destino", "/tmp", "--declaracao", "12\n"}, "declaração inválida"},
        {{"exportar", "--referencia", "401", "--destino", "/tmp", "--quadrimestre"}, "opção desconhecida"},
        {{"exportar", "--referencia", "401", "--destino"}, "a opção --destino exige um valor"},
        {{"verificar"}, "falta o arquivo a verificar"},
        {{"verificar", "LOA.TXT", "BALANCOGERAL.TXT"}, "um arquivo só: BALANCOGERAL.TXT"},
        {{"verificar", "LOA.TXT", "--referencia", "998"}, "referência inválida: 998"},
        {{"verificar", "LOA.TXT", "--referencia"}, "a opção --referencia exige um valor"},
        {{"verificar", "LOA.TXT", "--config", "/tmp"}, "opção desconhecida: --config"},
    };
    const QStringList comandos = {"exportar", "verificar", "relatorio"};
    for (const auto& [argumentos, motivo] : casos) {
        SCOPED_TRACE(argumentos.join(' ').toStdString());
        const Execucao uso = ExecutaCli(argumentos);
        EXPECT_EQ(uso.codigo, 64);
        EXPECT_TRUE(uso.erros.contains(QString::fromUtf8(motivo))) << uso.erros.toStdString();
        // A command's own help; all three without a known command.
        for (const QString& comando : comandos)
            EXPECT_EQ(uso.erros.contains("Uso: qarpa-cli " + comando),
                      !comandos.contains(argumentos.value(0)) || argumentos.value(0) == comando)
                << comando.toStdString();
    }
}

// A name with bytes that are not UTF-8 would reach the system as another
// name (U+FFFD in place of each such byte): refused as bad usage, whatever
// option carries it, and nothing written.
TEST(QarpaCliUso, ArgumentsThatAreNotUtf8AreBadUsage) {
    QTemporaryDir raiz;
    ASSERT_TRUE(QDir(raiz.path()).mkdir("saida"));
    const QString pasta = raiz.filePath("saida");
    const std::vector<std::pair<QStringList, QString>> casos = {
        {{"exportar", "--config", "c\\377", "--referencia", "401", "--destino", pasta}, "o valor de --config"},
        {{"exportar", "--referencia", "401", "--destino", pasta + "/d\\377"}, "o valor de --destino"},
        {{"relatorio", "--anexo", "rreo07", "--de", "01", "--ate", "02", "--saida", pasta + "/r\\377.csv"},
         "o valor de --saida"},
        {{"verificar", pasta + "/x\\377.TXT"}, "o argumento " + pasta + QString::fromUtf8("/x\uFFFD.TXT")},
    };
    for (const auto& [argumentos, motivo] : casos) {
        SCOPED_TRACE(argumentos.join(' ').toStdString());
        const Execucao uso = ExecutaCliComBytes(argumentos);
        EXPECT_EQ(uso.codigo, 64);
        EXPECT_TRUE(uso.erros.startsWith("qarpa-cli: " + motivo)) << uso.erros.toStdString();
        EXPECT_TRUE(uso.erros.contains(QString::fromUtf8("não é texto UTF-8"))) << uso.erros.toStdString();
        EXPECT_TRUE(uso.erros.contains("Uso: qarpa-cli " + argumentos[0]));
        EXPECT_TRUE(QDir(pasta).isEmpty());
    }
}

TEST(QarpaCliUso, EachCommandsHelpAloneOnStandardOutput) {
    const QStringList comandos = {"exportar", "verificar", "relatorio"};
    for (const QString& pedido : comandos) {
        SCOPED_TRACE(pedido.toStdString());
        const Execucao ajuda = ExecutaCli({pedido, "--help"});
        EXPECT_EQ(ajuda.codigo, 0);
        EXPECT_TRUE(ajuda.saida.startsWith("Uso: qarpa-cli " + pedido)) << ajuda.saida.toStdString();
        for (const QString& outro : comandos)
            if (outro != pedido) {
                EXPECT_FALSE(ajuda.saida.contains("Uso: qarpa-cli " + outro));
            }
    }
}

// A fault of MORV.INI names the file by its full path, also for a folder
// given relative to the working folder.
TEST(QarpaCliConfiguracao, AMissingMorvIniIsNamedByItsFullPath) {
    QTemporaryDir raiz;
    ASSERT_TRUE(QDir(raiz.path()).mkdir("config"));
    const QString esperado = QString::fromUtf8("Arquivo de configuração não encontrado: %1/config/MORV.INI").arg(raiz.path());
    for (const QStringList& argumentos :
         {QStringList{"exportar", "--config", "config", "--referencia", "401", "--destino", "."},
          QStringList{"relatorio", "--config", "config", "--anexo", "leis", "--de", "01", "--ate", "02", "--saida", "x.pdf"}}) {
        SCOPED_TRACE(argumentos.join(' ').toStdString());
        const Execucao execucao = ExecutaCli(argumentos, raiz.path());
        EXPECT_EQ(execucao.codigo, 3);
        EXPECT_TRUE(execucao.saida.contains(esperado)) << execucao.saida.toStdString();
    }
}

// MORV.INI linked to /dev/zero is refused by name at once, not read until
// memory runs out.
TEST(QarpaCliConfiguracao, AMorvIniThatIsNotARegularFileIsRefusedAtOnce) {
    QTemporaryDir raiz;
    ASSERT_TRUE(QFile::link("/dev/zero", raiz.filePath("MORV.INI")));
    QProcess cli;
    cli.start(QStringLiteral(QARPA_CLI),
              {"exportar", "--config", raiz.path(), "--referencia", "401", "--destino", raiz.path()});
    const bool terminou = cli.waitForFinished(20000);
    if (!terminou) {
        cli.kill();
        cli.waitForFinished();
    }
    ASSERT_TRUE(terminou) << "still reading after 20 s";
    EXPECT_EQ(cli.exitCode(), 3);
    const QString saida = QString::fromUtf8(cli.readAllStandardOutput());
    EXPECT_TRUE(saida.contains(QString::fromUtf8("Arquivo de configuração %1/MORV.INI recusado: é um atalho para "
                                                 "/dev/zero, que é um dispositivo, não um arquivo comum.")
                                   .arg(raiz.path())))
        << saida.toStdString();
}

TEST_F(QarpaCli, FailedPreChecksExit2PrintingTheMemoAndTheBox) {
    ExecutaSqlTeste(bancos.host, "UPDATE CADCLI SET COD_MUNIC = NULL;");
    const Execucao run = exporta({"--referencia", "401"});
    EXPECT_EQ(run.codigo, 2);
    EXPECT_EQ(run.saida, QString::fromUtf8("Erro: I.0001 - Código do Município deve ser Informado!!!\n"
                                           "Clique no botão Cod.Municipio e informe!!!\n"
                                           "\n"
                                           "Atenção: Operação Cancelada!\n\nExistem erros que devem ser corrigidos!!!\n"));
    EXPECT_TRUE(QDir(destino).entryList(QDir::Files).isEmpty());
}

TEST_F(QarpaCli, UnknownEntityIsBadUsageAndAMissingDatabaseFailsTheRun) {
    const Execucao uso = exporta({"--referencia", "401", "--entidade", "9"});
    EXPECT_EQ(uso.codigo, 64);
    EXPECT_TRUE(uso.saida.isEmpty()) << "usage errors go to standard error";
    EXPECT_EQ(uso.erros, QString::fromUtf8("qarpa-cli: entidade 9 não cadastrada\n"));

    QFile::remove(bancos.host);
    const Execucao run = exporta({"--referencia", "401"});
    EXPECT_EQ(run.codigo, 3);
    EXPECT_FALSE(run.saida.isEmpty());
    EXPECT_TRUE(QDir(destino).entryList(QDir::Files).isEmpty());
}

TEST_F(QarpaCli, PrintsEveryRecordTypeAndTheFinalMessage) {
    const Execucao run = exporta({"--referencia", "402", "--entidade", "3", "--declaracao", "12345678901234567890"});
    EXPECT_EQ(run.codigo, 0) << run.saida.toStdString();
    QFile arquivo(QDir(destino).filePath("2QUADRIMESTRE.TXT"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readLine().mid(46, 20), "12345678901234567890");  // the declaration's whole 20 digits
    const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
    EXPECT_TRUE(run.saida.startsWith(QString::fromUtf8("000 - Identificação das Informações | Registros: 1 | ") +
                                     hoje + " | Arquivo Gerado com Sucesso\n"));
    EXPECT_TRUE(run.saida.contains(QString::fromUtf8("100 - Registros de Lançamento | Registros: ")));
    EXPECT_TRUE(run.saida.endsWith(QString::fromUtf8("999 - Indicador de Fim de Arquivo | Registros: 1 | ") + hoje +
                                   " | Arquivo Gerado com Sucesso\nOK: Arquivos Gerados com Sucesso!\n"));
}

// The checker as a command: a valid file, a broken copy with its problem at
// its line and column, and files that cannot be read.
TEST(QarpaCliVerificar, ExitsByWhatItFindsAndListsEachProblem) {
    const QString esperados = QStringLiteral(QARPA_ESPERADOS);
    const Execucao valido = ExecutaCli({"verificar", esperados + "/LOA.TXT", "--referencia", "901"});
    EXPECT_EQ(valido.codigo, 0);
    EXPECT_EQ(valido.saida, QString::fromUtf8("Arquivo válido: 25 linhas.\n"));

    QTemporaryDir pasta;
    QFile original(esperados + "/LOA.TXT");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray bytes = original.readAll();
    bytes[3 * 1202 + 30] = 'X';  // line 4, column 31: within the CPF
    QFile copia(pasta.filePath("LOA.TXT"));
    ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
    copia.write(bytes);
    copia.close();
    const Execucao quebrado = ExecutaCli({"verificar", copia.fileName()});
    EXPECT_EQ(quebrado.codigo, 1);
    EXPECT_EQ(quebrado.saida,
              QString::fromUtf8("linha 4, coluna 31, registro 010, campo 6 (CPF): \"X\" em campo só de dígitos (I)\n"
                                "1 problema(s) em um arquivo de 25 linhas.\n"));

    for (const auto& [ilegivel, motivo] :
         {std::pair{pasta.filePath("NAO_EXISTE.TXT"), "o arquivo ou a pasta não existe"},
          std::pair{pasta.path(), "é uma pasta"},
          std::pair{QStringLiteral("/dev/zero"), "não é um arquivo comum (dispositivo, FIFO ou soquete)"}}) {
        const Execucao run = ExecutaCli({"verificar", ilegivel});
        EXPECT_EQ(run.codigo, 3);
        EXPECT_TRUE(run.saida.isEmpty());
        EXPECT_EQ(run.erros, QString::fromUtf8("qarpa-cli: não foi possível ler %1: %2\n").arg(ilegivel, motivo));
    }
}

// A file of 512 MB without a line end, checked with the data segment limited
// to 96 MB: the line is read up to a record's length and the rest only
// counted, so the checker neither grows with it nor aborts. (The file is
// sparse: it takes no room on disk.)
TEST(QarpaCliVerificar, MemoryStaysWithinBoundsOnALineWithoutEnd) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own mappings do not fit a data limit";
#endif
    QTemporaryDir pasta;
    QFile arquivo(pasta.filePath("LOA.TXT"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    constexpr qint64 tamanho = qint64(512) << 20;
    ASSERT_TRUE(arquivo.resize(tamanho));
    arquivo.close();

    QProcess processo;
    processo.setChildProcessModifier([] {
        const rlimit limite{96 << 20, 96 << 20};
        setrlimit(RLIMIT_DATA, &limite);
    });
    processo.start(QStringLiteral(QARPA_CLI), {"verificar", arquivo.fileName()});
    ASSERT_TRUE(processo.waitForFinished(120000));
    const QString saida = QString::fromUtf8(processo.readAllStandardOutput());
    EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit) << processo.readAllStandardError().toStdString();
    EXPECT_EQ(processo.exitCode(), 1);
    EXPECT_TRUE(saida.contains(QStringLiteral("linha de %1 caracteres em vez de 1200; os %2 caracteres depois da "
                                              "coluna 1200 só foram contados")
                                   .arg(tamanho)
                                   .arg(tamanho - 1200)))
        << saida.toStdString();
    EXPECT_TRUE(saida.endsWith(QString::fromUtf8("problema(s) em um arquivo de 1 linhas.\n"))) << saida.toStdString();
}

// A damaged host database reached through the server: whatever the damage
// does to the engine stays in the server's process, and the export ends with
// the engine's own message and status 3. (The damage here is one the engine
// reports at attach, so that the shared test server keeps running.)
TEST(QarpaCliServidor, ADamagedDatabaseEndsWithTheEnginesMessageAndStatus3) {
    const QString servidor = qEnvironmentVariable("QARPA_TEST_SERVIDOR");
    if (servidor.isEmpty()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << "QARPA_TEST_SERVIDOR is not set";
        GTEST_SKIP() << "no test server (QARPA_TEST_SERVIDOR)";
    }
    QTemporaryDir raiz;
    // The server runs as its own user.
    QFile::setPermissions(raiz.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadOther | QFileDevice::ExeOther);
    const BancosTeste bancos = CriaBancosTeste(raiz.filePath("banco"));
    QFile ini(bancos.pasta + "/MORV.INI");
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write(QStringLiteral("Servidor=%1\r\n").arg(servidor).toLatin1());
    ini.close();
    QFile banco(bancos.host);
    ASSERT_TRUE(banco.open(QIODevice::ReadWrite));
    QByteArray cabecalho = banco.read(64);
    for (char& byte : cabecalho) byte = char(~byte);  // every bit of the header page's start flipped
    banco.seek(0);
    banco.write(cabecalho);
    banco.close();

    const Execucao run = ExecutaCli({"exportar", "--config", bancos.pasta, "--referencia", "401", "--destino", raiz.path()});
    EXPECT_EQ(run.codigo, 3) << run.saida.toStdString() << run.erros.toStdString();
    EXPECT_TRUE(run.saida.contains(bancos.host) || run.erros.contains(bancos.host)) << run.saida.toStdString();
    EXPECT_TRUE((run.saida + run.erros).contains("not a valid database")) << run.saida.toStdString() << run.erros.toStdString();
}

struct CasoPeriodo {
    const char* referencia;
    const char* arquivo;
};

void PrintTo(const CasoPeriodo& caso, std::ostream* saida) { *saida << caso.referencia; }

class ArquivoEsperado : public QarpaCli, public ::testing::WithParamInterface<CasoPeriodo> {};

// The consolidated file of each period (the fixture has three entities),
// compared byte for byte with its expected copy.
TEST_P(ArquivoEsperado, WholeFileMatchesTheExpectedOne) {
    const CasoPeriodo& caso = GetParam();
    const Execucao run = exporta({"--referencia", caso.referencia, "--declaracao", "2016000123"});
    ASSERT_TRUE(run.codigo == 0 || run.codigo == 1) << run.saida.toStdString() << run.erros.toStdString();
    EXPECT_FALSE(run.saida.contains("Problema no arquivo gerado")) << run.saida.toStdString();

    QFile gerado(QDir(destino).filePath(caso.arquivo));
    ASSERT_TRUE(gerado.open(QIODevice::ReadOnly));
    const QByteArray bytes = gerado.readAll();
    const QString caminhoEsperado = QDir(QStringLiteral(QARPA_ESPERADOS)).filePath(caso.arquivo);
    // A rewrite never passes: refused under CI, reported as a failure
    // elsewhere, so that new expected files are always a reviewed commit.
    if (qEnvironmentVariableIntValue("QARPA_REGERA_ESPERADOS") == 1) {
        ASSERT_NE(qEnvironmentVariable("CI"), QStringLiteral("true"))
            << "QARPA_REGERA_ESPERADOS=1 is refused under CI; the expected files were not rewritten";
        QFile esperado(caminhoEsperado);
        ASSERT_TRUE(esperado.open(QIODevice::WriteOnly));
        esperado.write(bytes);
        FAIL() << "rewrote " << caminhoEsperado.toStdString() << " from this run: review the difference and commit it";
    }
    QFile esperado(caminhoEsperado);
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << "run with QARPA_REGERA_ESPERADOS=1 to create it";
    const QList<QByteArray> linhas = bytes.split('\n');
    const QList<QByteArray> linhasEsperadas = esperado.readAll().split('\n');
    ASSERT_EQ(linhas.size(), linhasEsperadas.size());
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (linhas[i] == linhasEsperadas[i]) continue;
        qsizetype coluna = 0;
        while (coluna < linhas[i].size() && coluna < linhasEsperadas[i].size() &&
               linhas[i][coluna] == linhasEsperadas[i][coluna]) ++coluna;
        ADD_FAILURE() << "line " << i + 1 << ", column " << coluna + 1 << ": got \""
                      << linhas[i].mid(coluna, 40).toStdString() << "\", expected \""
                      << linhasEsperadas[i].mid(coluna, 40).toStdString() << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Periodos, ArquivoEsperado,
                         ::testing::Values(CasoPeriodo{"401", "1QUADRIMESTRE.TXT"},
                                           CasoPeriodo{"402", "2QUADRIMESTRE.TXT"},
                                           CasoPeriodo{"403", "3QUADRIMESTRE.TXT"}, CasoPeriodo{"901", "LOA.TXT"},
                                           CasoPeriodo{"999", "BALANCOGERAL.TXT"}),
                         [](const auto& info) { return std::string(info.param.referencia); });

}  // namespace
}  // namespace qarpa
