// The commands that confer before the court sees a file, run as the user
// runs them: the year's pre-checks, the balance of a file, and what changed
// between the file sent and a new one; what they print and their exit status.
#include "../common/ImprimeQString.h"
#include "ExecutaCli.h"
#include "fixtures/BancosTeste.h"
#include "fixtures/ExecutaSqlTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qarpa {
namespace {

constexpr qsizetype TamanhoLinha = 1202;

QByteArray Esperado(const char* nome)
{
    QFile arquivo(QDir(QStringLiteral(QARPA_ESPERADOS)).filePath(QString::fromLatin1(nome)));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome;
    return arquivo.readAll();
}

class ConferenciaCli : public ::testing::Test {
protected:
    QString grava(const QString& nome, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(raiz.filePath(nome)).path());
        QFile arquivo(raiz.filePath(nome));
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
        return arquivo.fileName();
    }

    QTemporaryDir raiz;
};

// Nothing is written: the working folder stays empty and the stored
// sequences stay as they were.
TEST_F(ConferenciaCli, PrechecarListsTheYearsProblemsAndWritesNothing)
{
    const BancosTeste bancos = CriaBancosTeste(raiz.filePath("bancos"));
    const QString trabalho = raiz.filePath("trabalho");
    QDir().mkpath(trabalho);
    const QString sequencias = "SELECT QUAD, UG, SEQUENCIA FROM QARPA_PARAM ORDER BY 1, 2;";
    ExecutaSqlTeste(bancos.host, "INSERT INTO QARPA_PARAM (QUAD, UG, SEQUENCIA) VALUES ('401', '0', '12'); COMMIT;");
    const QString antes = ExecutaSqlTeste(bancos.host, sequencias);

    const Execucao limpo = ExecutaCli({"prechecar", "--config", bancos.pasta}, trabalho);
    EXPECT_EQ(limpo.codigo, 0) << limpo.saida.toStdString() << limpo.erros.toStdString();
    EXPECT_EQ(limpo.saida, QString::fromUtf8("Nenhum problema nas verificações prévias dos períodos 901, 401, 402, "
                                             "403 e 999: os arquivos podem ser gerados.\n"));

    ExecutaSqlTeste(bancos.host, "DELETE FROM QARPA_RELCARGO WHERE EMPRESA = 2 AND QUADR = 402; COMMIT;");
    const QString camara = QString::fromUtf8("402 - 2º QUADRIMESTRE | 0002 - CÂMARA MUNICIPAL DE VÁRZEA ALEGRE | ");
    const QString problemas =
        camara + QString::fromUtf8("I.0011 | Não foi definido Ordenador de Despesa para a Entidade: 2-CÂMARA MUNICIPAL DE "
                                   "VÁRZEA ALEGRE para a Referencia 402 - 2º QUADRIMESTRE !!! | Cargos\n") +
        camara + QString::fromUtf8("I.0012 | Não foi definido Contador para a Entidade: 2-CÂMARA MUNICIPAL DE VÁRZEA "
                                   "ALEGRE para a Referencia 402 - 2º QUADRIMESTRE !!! | Cargos\n");
    const Execucao todas = ExecutaCli({"prechecar", "--config", bancos.pasta, "--todas"}, trabalho);
    EXPECT_EQ(todas.codigo, 1);
    EXPECT_EQ(todas.saida, problemas + QString::fromUtf8("2 problemas nas verificações prévias.\n"));
    EXPECT_EQ(ExecutaCli({"prechecar", "--config", bancos.pasta, "--entidade", "2"}, trabalho).saida, todas.saida);

    const Execucao outra = ExecutaCli({"prechecar", "--config", bancos.pasta, "--entidade", "3"}, trabalho);
    EXPECT_EQ(outra.codigo, 1);
    EXPECT_TRUE(outra.saida.startsWith(QString::fromUtf8("0 problemas nas verificações prévias.\nOutras entidades "
                                                         "têm 2 problemas, que também impedem")))
        << outra.saida.toStdString();

    EXPECT_EQ(ExecutaCli({"prechecar", "--config", bancos.pasta, "--entidade", "9"}, trabalho).codigo, 64);
    const Execucao outroAno = ExecutaCli({"prechecar", "--config", bancos.pasta, "--ano", "2015"}, trabalho);
    EXPECT_EQ(outroAno.codigo, 3);
    EXPECT_TRUE(outroAno.saida.contains("ARQ2015")) << outroAno.saida.toStdString();

    EXPECT_TRUE(QDir(trabalho).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(ExecutaSqlTeste(bancos.host, sequencias), antes);
}

TEST(ConferenciaCliUso, BadUsageOfTheNewCommandsExits64WithTheReason)
{
    const std::vector<std::pair<QStringList, const char*>> casos = {
        {{"prechecar", "--ano", "16"}, "ano inválido: 16"},
        {{"prechecar", "--ano"}, "a opção --ano exige um valor"},
        {{"prechecar", "--entidade", "2 OR 1=1"}, "entidade inválida: 2 OR 1=1"},
        {{"prechecar", "--entidade", "2", "--todas"}, "use --entidade ou --todas, não as duas"},
        {{"prechecar", "--referencia", "401"}, "opção desconhecida: --referencia"},
        {{"comparar", "LOA.TXT"}, "faltam os dois arquivos"},
        {{"comparar", "a", "b", "c"}, "dois arquivos só: c"},
        {{"comparar", "a", "b", "--config", "x"}, "opção desconhecida: --config"},
    };
    for (const auto& [argumentos, motivo] : casos) {
        SCOPED_TRACE(argumentos.join(' ').toStdString());
        const Execucao uso = ExecutaCli(argumentos);
        EXPECT_EQ(uso.codigo, 64);
        EXPECT_TRUE(uso.erros.startsWith(QString::fromUtf8("qarpa-cli: ") + QString::fromUtf8(motivo)))
            << uso.erros.toStdString();
        EXPECT_TRUE(uso.erros.contains("Uso: qarpa-cli " + argumentos[0]));
    }
}

TEST_F(ConferenciaCli, VerificarNamesTheEventCodeOfAOneCentDifference)
{
    QByteArray bytes = Esperado("1QUADRIMESTRE.TXT");
    bytes.replace(14 * TamanhoLinha + 364, 15, "000000050000001");  // line 15, event 0100, a debit
    const Execucao verificado = ExecutaCli({"verificar", grava("um-centavo/1QUADRIMESTRE.TXT", bytes)});
    EXPECT_EQ(verificado.codigo, 1);
    EXPECT_EQ(verificado.saida,
              QString::fromUtf8("débitos e créditos diferentes, evento 0100: débitos 755.000,01, créditos 755.000,00, "
                                "diferença de 0,01 a mais nos débitos\n"
                                "débitos e créditos diferentes, arquivo inteiro: débitos 5.727.500,01, créditos "
                                "5.727.500,00, diferença de 0,01 a mais nos débitos\n"
                                "2 problema(s) em um arquivo de 49 linhas.\n"));
}

TEST_F(ConferenciaCli, CompararPrintsTheCountsAndEachDifferenceWithItsStatus)
{
    const QString enviado = grava("enviado/1QUADRIMESTRE.TXT", Esperado("1QUADRIMESTRE.TXT"));
    const QString contagens = QString::fromUtf8("Registro   enviado     novo\n"
                                                "000              1        1\n"
                                                "010              6        6\n"
                                                "020              7        7\n"
                                                "100             34       34\n"
                                                "999              1        1\n");
    const Execucao iguais = ExecutaCli({"comparar", enviado, grava("copia/1QUADRIMESTRE.TXT", Esperado("1QUADRIMESTRE.TXT"))});
    EXPECT_EQ(iguais.codigo, 0);
    EXPECT_EQ(iguais.saida, contagens + "Arquivos iguais.\n");

    QByteArray corrigido = Esperado("1QUADRIMESTRE.TXT");
    corrigido.replace(16 * TamanhoLinha + 59, 5, "00199");  // line 17: history code
    const Execucao diferentes = ExecutaCli({"comparar", enviado, grava("novo/1QUADRIMESTRE.TXT", corrigido)});
    EXPECT_EQ(diferentes.codigo, 1);
    EXPECT_EQ(diferentes.saida,
              contagens +
                  QString::fromUtf8("Alterado: registro 100, linha 17 (SEQUENCIA_CONTABIL 0000000003, DATA_LANCAMENTO "
                                    "01012016, EVTCE 0100, BALCO 12311000000, OPERACAO D, VALOR 000000022000000, "
                                    "ORGAOQAR 0000001103)\n"
                                    "  campo 11 (HISTOTCE): \"00100\" → \"00199\"\n"
                                    "Arquivos diferentes: 1 registro alterado, 0 só no enviado, 0 só no novo.\n"));

    const Execucao periodos =
        ExecutaCli({"comparar", enviado, grava("outro/2QUADRIMESTRE.TXT", Esperado("2QUADRIMESTRE.TXT"))});
    EXPECT_EQ(periodos.codigo, 3);
    EXPECT_EQ(periodos.erros, QString::fromUtf8("qarpa-cli: períodos diferentes: o enviado é da referência 401 de "
                                                "2016, o novo da referência 402 de 2016\n"));
}

// The completion as bash runs it: sourced, then asked for the words of a
// command line being typed, in a folder with a file and a folder.
TEST(CompletarQarpaCli, OffersCommandsOptionsPeriodsAndFileNames)
{
    QTemporaryDir pasta;
    QDir().mkpath(pasta.filePath("enviados"));
    QFile(pasta.filePath("LOA.TXT")).open(QIODevice::WriteOnly);
    struct Caso {
        QString linha;  // the words typed, the last one being completed
        QStringList esperadas;
    };
    const std::vector<Caso> casos = {
        {"qarpa-cli ", {"exportar", "prechecar", "verificar", "comparar", "relatorio", "--help"}},
        {"qarpa-cli pre", {"prechecar"}},
        {"qarpa-cli prechecar --", {"--config", "--ano", "--entidade", "--todas", "--help"}},
        {"qarpa-cli exportar --referencia ", {"401", "402", "403", "901", "999"}},
        {"qarpa-cli exportar --referencia 40", {"401", "402", "403"}},
        {"qarpa-cli relatorio --anexo r", {"rreo07", "repasses"}},
        {"qarpa-cli comparar enviados/LOA.TXT L", {"LOA.TXT"}},
        {"qarpa-cli verificar ", {"LOA.TXT", "enviados"}},
        {"qarpa-cli exportar --destino ", {"enviados"}},
        {"qarpa-cli prechecar --entidade ", {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linha.toStdString());
        QProcess bash;
        bash.setWorkingDirectory(pasta.path());
        bash.start("bash", {"-c", "source \"$1\"; COMP_WORDS=($2); [[ $2 == *' ' ]] && COMP_WORDS+=(''); "
                                  "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _qarpa_cli; printf '%s\\n' \"${COMPREPLY[@]}\"",
                            "bash", QStringLiteral(QARPA_COMPLETAR), caso.linha});
        ASSERT_TRUE(bash.waitForFinished(10000));
        EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();
        QStringList achadas = QString::fromUtf8(bash.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QStringList esperadas = caso.esperadas;
        achadas.sort();
        esperadas.sort();
        EXPECT_EQ(achadas, esperadas);
    }
}

}  // namespace
}  // namespace qarpa
