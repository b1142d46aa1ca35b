#include "../../fixtures/SistemaPequeno.h"
#include "common/Excecoes.h"
#include "export/arquivo/ArquivoExportacao.h"
#include "export/formato/ErroLayout.h"
#include "export/formato/Layouts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <sys/file.h>
#include <sys/stat.h>

namespace qarpa {
namespace {

QString Linha(const QString& inicio)
{
    return inicio + QString(TamanhoRegistro - 1 - inicio.size(), QLatin1Char(' ')) + QStringLiteral("*");
}

QByteArray Le(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return "<missing>";
    return arquivo.readAll();
}

void Grava(const QString& caminho, const QByteArray& conteudo)
{
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(conteudo);
}

class ExportFile : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    QString final = pasta.filePath(QStringLiteral("1QUADRIMESTRE.TXT"));

    QStringList Arquivos() const { return QDir(pasta.path()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(ExportFile, WritesWindows1252BytesWithCrLfAfterEveryLine)
{
    ArquivoExportacao arquivo(final);
    arquivo.escreveLinha(Linha(QStringLiteral("José Ação €")));
    arquivo.escreveLinha(Linha(QStringLiteral("x")));
    arquivo.conclui();

    const QByteArray bytes = Le(final);
    ASSERT_EQ(bytes.size(), 2 * (TamanhoRegistro + 2));
    EXPECT_TRUE(bytes.startsWith("Jos\xE9 A\xE7\xE3o \x80 ")) << "single bytes, no byte-order mark";
    EXPECT_EQ(bytes.mid(TamanhoRegistro - 1, 3), QByteArray("*\r\n"));
    EXPECT_TRUE(bytes.endsWith("*\r\n"));
    EXPECT_EQ(arquivo.linhas(), 2);
    EXPECT_TRUE(arquivo.substituidos().isEmpty());
}

// Each UTF-16 unit gives one byte, so the line keeps its 1200 bytes even
// when a character outside Windows-1252 (here one outside the BMP) comes in.
TEST_F(ExportFile, ReplacesWhatWindows1252CannotHoldAndReportsIt)
{
    ArquivoExportacao arquivo(final);
    arquivo.escreveLinha(Linha(QStringLiteral("ok")));
    arquivo.escreveLinha(Linha(QStringLiteral("Ω=") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("\u0081")));
    arquivo.conclui();

    const QByteArray bytes = Le(final);
    ASSERT_EQ(bytes.size(), 2 * (TamanhoRegistro + 2));
    EXPECT_TRUE(bytes.mid(TamanhoRegistro + 2).startsWith("?=??? "));
    const QList<CaractereSubstituido>& substituidos = arquivo.substituidos();
    ASSERT_EQ(substituidos.size(), 4);
    EXPECT_EQ(substituidos[0].linha, 2);
    EXPECT_EQ(substituidos[0].coluna, 1);
    EXPECT_EQ(substituidos[0].caractere, QChar(0x03A9));
    EXPECT_EQ(substituidos[3].coluna, 5);
}

TEST_F(ExportFile, RaisesOnALineThatIsNotARecord)
{
    ArquivoExportacao arquivo(final);
    arquivo.escreveLinha(Linha(QStringLiteral("000")));
    const QString semEstrela = Linha(QString()).chopped(1) + QStringLiteral(" ");
    for (const QString& linha : {Linha(QString()).mid(1), Linha(QStringLiteral(" ")) + QStringLiteral("*"), semEstrela}) {
        try {
            arquivo.escreveLinha(linha);
            ADD_FAILURE() << "accepted a line of " << linha.size();
        } catch (const ErroLayout& erro) {
            EXPECT_TRUE(erro.mensagem().startsWith(QStringLiteral("Linha 2 "))) << erro.what();
        }
    }
    EXPECT_EQ(arquivo.linhas(), 1);
    arquivo.conclui();
    EXPECT_EQ(Le(final).size(), TamanhoRegistro + 2);
}

TEST_F(ExportFile, NumbersRecordsByLine)
{
    ArquivoExportacao arquivo(final);
    const ValoresRegistro valores000{
        {QStringLiteral("MEXER"), QStringLiteral("2017")},
        {QStringLiteral("COD_MUNIC"), QStringLiteral("3550308")},
        {QStringLiteral("TIPO_ENTIDADE"), QStringLiteral("1")},
        {QStringLiteral("REFERENCIA"), QStringLiteral("401")},
        {QStringLiteral("DATA_GERACAO"), QStringLiteral("02/05/2017")},
        {QStringLiteral("DECLARACAO"), QString()},
    };
    arquivo.escreveRegistro(LayoutRegistro000(2017, QStringLiteral("401")), valores000);
    arquivo.escreveRegistro(Layout999, {});
    arquivo.conclui();

    const QList<QByteArray> linhas = Le(final).split('\n');
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_TRUE(linhas[0].startsWith("0000000000001 2017355030"));
    EXPECT_TRUE(linhas[1].startsWith("9990000000002 "));
    EXPECT_TRUE(linhas[2].isEmpty());
}

TEST_F(ExportFile, ReplacesAnExistingFileOnlyWhenConcluded)
{
    Grava(final, "antigo");
    ArquivoExportacao arquivo(final);
    const QString temporario = arquivo.caminhoTemporario();
    EXPECT_TRUE(temporario.startsWith(final + QStringLiteral(".tmp-"))) << temporario.toStdString();
    arquivo.escreveLinha(Linha(QStringLiteral("novo")));
    EXPECT_EQ(Le(final), QByteArray("antigo"));

    arquivo.conclui();

    EXPECT_TRUE(Le(final).startsWith("novo"));
    EXPECT_EQ(Arquivos(), QStringList{QStringLiteral("1QUADRIMESTRE.TXT")});
}

// The earlier file goes only by being renamed over: when putting the new
// one in place fails (here its temporary file has vanished), the earlier
// file is still there, whole.
TEST_F(ExportFile, AFailedRenameLeavesTheEarlierFileInPlace)
{
    Grava(final, "antigo");
    ArquivoExportacao arquivo(final);
    arquivo.escreveLinha(Linha(QStringLiteral("novo")));
    ASSERT_TRUE(QFile::remove(arquivo.caminhoTemporario()));

    EXPECT_THROW(arquivo.conclui(), ErroArquivo);
    EXPECT_EQ(Le(final), QByteArray("antigo"));
}

// A device or FIFO of the final name would be replaced by the rename: it is
// refused by name, directly or behind a symbolic link, whether it was there
// from the start or appeared while the lines were written, and left as it is.
TEST_F(ExportFile, NeverReplacesADestinationThatIsNotARegularFile)
{
    const QString fifo = pasta.filePath(QStringLiteral("fila"));
    const QByteArray nomeFifo = QFile::encodeName(fifo);
    for (const bool desdeOInicio : {true, false}) {
        for (const QString& destino : {fifo, final}) {
            SCOPED_TRACE(destino.toStdString() + (desdeOInicio ? " from the start" : " made meanwhile"));
            QFile::remove(fifo);
            QFile::remove(final);
            if (desdeOInicio) {
                ASSERT_EQ(::mkfifo(nomeFifo.constData(), 0666), 0);
                ASSERT_TRUE(QFile::link(fifo, final));
            }
            try {
                ArquivoExportacao arquivo(destino);
                arquivo.escreveLinha(Linha(QStringLiteral("novo")));
                if (!desdeOInicio) {
                    ASSERT_EQ(::mkfifo(nomeFifo.constData(), 0666), 0);
                    ASSERT_TRUE(QFile::link(fifo, final));
                }
                arquivo.conclui();
                ADD_FAILURE() << "put in place over a FIFO";
            } catch (const ErroArquivo& erro) {
                EXPECT_TRUE(erro.mensagem().startsWith(QStringLiteral("Não foi possível gravar o arquivo ") + destino))
                    << erro.what();
                EXPECT_TRUE(erro.mensagem().contains(QStringLiteral("pipe nomeado (FIFO)"))) << erro.what();
            }
            EXPECT_TRUE(QFileInfo(final).isSymLink());
            struct stat estado {};
            ASSERT_EQ(::stat(nomeFifo.constData(), &estado), 0);
            EXPECT_TRUE(S_ISFIFO(estado.st_mode));
            QFile::remove(final + QStringLiteral(".incompleto"));
            QFile::remove(fifo + QStringLiteral(".incompleto"));
        }
    }
}

TEST_F(ExportFile, AbandoningKeepsThePartialOutputBesideTheOldFile)
{
    Grava(final, "antigo");
    Grava(final + QStringLiteral(".incompleto"), "de outra execução");
    {
        ArquivoExportacao arquivo(final);
        arquivo.escreveLinha(Linha(QStringLiteral("parcial")));
        EXPECT_EQ(arquivo.abandona(), final + QStringLiteral(".incompleto"));
    }
    EXPECT_EQ(Le(final), QByteArray("antigo"));
    EXPECT_TRUE(Le(final + QStringLiteral(".incompleto")).startsWith("parcial"));
    EXPECT_EQ(Arquivos(), (QStringList{QStringLiteral("1QUADRIMESTRE.TXT"), QStringLiteral("1QUADRIMESTRE.TXT.incompleto")}));
}

TEST_F(ExportFile, AbandonsUnderTheGivenNameOrWhenDestroyedUnfinished)
{
    const QString outro = pasta.filePath(QStringLiteral("parcial.txt"));
    {
        ArquivoExportacao arquivo(final);
        arquivo.escreveLinha(Linha(QStringLiteral("a")));
        EXPECT_EQ(arquivo.abandona(outro), outro);
    }
    {
        ArquivoExportacao arquivo(final);
        arquivo.escreveLinha(Linha(QStringLiteral("b")));
    }
    EXPECT_TRUE(Le(outro).startsWith("a"));
    EXPECT_TRUE(Le(final + QStringLiteral(".incompleto")).startsWith("b"));
    EXPECT_FALSE(QFile::exists(final));
    EXPECT_EQ(Arquivos().size(), 2);
}

// A reader may follow the writing: each report is the size the file has
// then, a block of lines at a time and once more when it is put in place;
// an abandoned file reports nothing more.
TEST_F(ExportFile, TellsItsSizeEachTimeLinesReachTheFile)
{
    std::vector<std::pair<qint64, qint64>> relatos;  // reported, on disk then
    ArquivoExportacao arquivo(final);
    arquivo.aoGravar([&](qint64 tamanho) {
        relatos.emplace_back(tamanho, QFileInfo(arquivo.caminhoTemporario()).size());
    });
    constexpr int quantidade = 2000;
    for (int i = 0; i < quantidade; ++i) arquivo.escreveLinha(Linha(QString::number(i)));
    ASSERT_GE(relatos.size(), 2u);
    arquivo.conclui();
    for (const auto& [relatado, emDisco] : relatos) EXPECT_EQ(relatado, emDisco);
    EXPECT_TRUE(std::is_sorted(relatos.begin(), relatos.end()));
    EXPECT_EQ(relatos.back().first, qint64(quantidade) * (TamanhoRegistro + 2));

    relatos.clear();
    ArquivoExportacao abandonado(final);
    abandonado.aoGravar([&](qint64 tamanho) { relatos.emplace_back(tamanho, 0); });
    abandonado.escreveLinha(Linha(QStringLiteral("parcial")));
    abandonado.abandona();
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(Le(final + QStringLiteral(".incompleto")).size(), TamanhoRegistro + 2);
}

// Runs killed before their end leave their temporary files; a new run of
// the same file removes those that no running process holds.
TEST_F(ExportFile, RemovesTemporaryFilesOfKilledRunsOnly)
{
    Grava(final + QStringLiteral(".tmp-morto"), "de uma execução interrompida");
    Grava(final + QStringLiteral(".tmp-vivo"), "de uma execução em andamento");
    Grava(pasta.filePath(QStringLiteral("LOA.TXT.tmp-outro")), "de outro arquivo");
    QFile emAndamento(final + QStringLiteral(".tmp-vivo"));
    ASSERT_TRUE(emAndamento.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(emAndamento.handle(), LOCK_EX | LOCK_NB), 0);

    ArquivoExportacao arquivo(final);
    const QString proprio = QFileInfo(arquivo.caminhoTemporario()).fileName();
    EXPECT_EQ(Arquivos(), (QStringList{proprio, QStringLiteral("1QUADRIMESTRE.TXT.tmp-vivo"),
                                       QStringLiteral("LOA.TXT.tmp-outro")}));
    arquivo.conclui();
}

// A full disk is named as such, with the file; the earlier file stays as
// it was and the lines that fitted are kept beside it. Needs a small file
// system of its own, mounted for the test (root only).
TEST_F(ExportFile, AFullDiskIsNamedAndLeavesTheEarlierFile)
{
    const QString montagem = pasta.filePath(QStringLiteral("cheio"));
    const teste::SistemaPequeno cheio(montagem, QStringLiteral("64k"));
    if (!cheio.montado()) GTEST_SKIP() << "cannot mount a small file system here";
    const QString arquivo = montagem + QStringLiteral("/BALANCOGERAL.TXT");
    Grava(arquivo, "antigo");

    try {
        ArquivoExportacao exportacao(arquivo);
        for (int i = 0; i < 200; ++i) exportacao.escreveLinha(Linha(QString::number(i)));
        exportacao.conclui();
        ADD_FAILURE() << "200 lines fitted in 64 KiB";
    } catch (const ErroArquivo& erro) {
        EXPECT_EQ(erro.mensagem(), QStringLiteral("Não foi possível gravar o arquivo %1: não há espaço no disco.").arg(arquivo));
    }
    EXPECT_EQ(Le(arquivo), QByteArray("antigo"));
    EXPECT_EQ(QDir(montagem).entryList(QDir::Files),
              (QStringList{QStringLiteral("BALANCOGERAL.TXT"), QStringLiteral("BALANCOGERAL.TXT.incompleto")}));
}

TEST_F(ExportFile, RaisesWhenTheFolderDoesNotExist)
{
    EXPECT_THROW(ArquivoExportacao(pasta.filePath(QStringLiteral("falta/LOA.TXT"))), ErroArquivo);
}

}  // namespace
}  // namespace qarpa
