// Every file qarpa-cli writes (the export file, a report's PDF, its
// spreadsheet) on the disk as the user meets it: a full disk (a real small
// file system) fails the run with status 3 and the reason and leaves the
// earlier file byte for byte; a symbolic link at the name is replaced and
// its target left alone; and the system calls, seen with strace, sync the
// file before it is renamed over the name and the folder after.
#include "../common/ImprimeQString.h"
#include "ExecutaCli.h"
#include "fixtures/BancosTeste.h"
#include "fixtures/ConteudoArquivo.h"
#include "fixtures/SistemaPequeno.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace qarpa {
namespace {

struct Escritor {
    const char* nome;
    QString arquivo;  // the name it writes in the folder it is given
    qint64 livres;    // room left on a full disk: less than the file takes
    std::function<QStringList(const QString& pasta)> argumentos;
};

class GravacaoArquivosCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(raiz.isValid());
        bancos = CriaBancosTeste(raiz.filePath("bancos"));
        CarregaRestosAPagar(bancos);
        const auto relatorio = [this](const QString& arquivo) {
            return [this, arquivo](const QString& pasta) {
                return QStringList{"relatorio", "--config", bancos.pasta, "--anexo", "rreo07", "--de", "01",
                                   "--ate", "03", "--saida", pasta + '/' + arquivo};
            };
        };
        escritores = {
            {"export", "2QUADRIMESTRE.TXT", 4096,
             [this](const QString& pasta) {
                 return QStringList{"exportar", "--config", bancos.pasta, "--referencia", "402", "--entidade", "3",
                                    "--destino", pasta, "--data", "10/05/2016"};
             }},
            {"pdf", "anexo7.pdf", 4096, relatorio("anexo7.pdf")},
            // The fixture's spreadsheet is smaller than a page of tmpfs.
            {"csv", "anexo7.csv", 0, relatorio("anexo7.csv")},
            {"xlsx", "anexo7.xlsx", 4096, relatorio("anexo7.xlsx")},
        };
    }

    QTemporaryDir raiz;
    BancosTeste bancos;
    std::vector<Escritor> escritores;
};

TEST_F(GravacaoArquivosCli, AFullDiskFailsTheRunAndLeavesTheEarlierFileByteForByte) {
    const QString montagem = raiz.filePath("pequeno");
    for (const Escritor& escritor : escritores) {
        SCOPED_TRACE(escritor.nome);
        const teste::SistemaPequeno pequeno(montagem, "64k");
        if (!pequeno.montado()) GTEST_SKIP() << "cannot mount a small file system here (root only)";
        const QString arquivo = montagem + '/' + escritor.arquivo;
        const QByteArray anterior = "arquivo anterior\r\n";
        ASSERT_TRUE(teste::GravaArquivo(arquivo, anterior));
        pequeno.deixaLivres(escritor.livres);

        const Execucao execucao = ExecutaCli(escritor.argumentos(montagem));

        EXPECT_EQ(execucao.codigo, 3) << execucao.saida.toStdString();
        EXPECT_TRUE(execucao.saida.contains(
            QString::fromUtf8("Não foi possível gravar o arquivo %1: não há espaço no disco.").arg(arquivo)))
            << execucao.saida.toStdString();
        // Nothing in English from the libraries.
        EXPECT_EQ(execucao.erros, QString());
        EXPECT_EQ(teste::LeArquivo(arquivo), anterior);
        // The export keeps what fitted under a name of its own, as after any failure.
        QStringList esperados{"enchimento", escritor.arquivo};
        if (escritor.arquivo.endsWith(".TXT")) esperados << escritor.arquivo + ".incompleto";
        esperados.sort();
        EXPECT_EQ(QDir(montagem).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), esperados);
    }
}

TEST_F(GravacaoArquivosCli, ASymbolicLinkAtTheNameIsReplacedAndItsTargetLeftAlone) {
    const QString pasta = raiz.filePath("destino");
    const QString outra = raiz.filePath("outra");
    ASSERT_TRUE(QDir().mkpath(pasta) && QDir().mkpath(outra));
    for (const Escritor& escritor : escritores) {
        SCOPED_TRACE(escritor.nome);
        const QString alvo = outra + "/alvo";
        ASSERT_TRUE(teste::GravaArquivo(alvo, "alvo"));
        const QString arquivo = pasta + '/' + escritor.arquivo;
        ASSERT_TRUE(QFile::link(alvo, arquivo));

        const Execucao execucao = ExecutaCli(escritor.argumentos(pasta));

        EXPECT_EQ(execucao.codigo, 0) << execucao.saida.toStdString();
        EXPECT_FALSE(QFileInfo(arquivo).isSymLink());
        EXPECT_GT(QFileInfo(arquivo).size(), 1000);
        EXPECT_EQ(teste::LeArquivo(alvo), QByteArray("alvo"));
    }
    EXPECT_EQ(QDir(outra).entryList(QDir::Files), QStringList{"alvo"});
}

// The order of the calls is what makes a file survive a power cut whole:
// its data on disk before its name points to it, the folder's new entry on
// disk before success is said.
TEST_F(GravacaoArquivosCli, TheFileIsSyncedBeforeTheRenameAndTheFolderAfter) {
    if (QStandardPaths::findExecutable("strace").isEmpty()) GTEST_SKIP() << "strace is not installed";
    const QString pasta = raiz.filePath("destino");
    ASSERT_TRUE(QDir().mkpath(pasta));
    for (const Escritor& escritor : escritores) {
        SCOPED_TRACE(escritor.nome);
        const QString arquivo = pasta + '/' + escritor.arquivo;
        const QString registro = raiz.filePath("strace.log");
        QProcess strace;
        strace.start("strace", QStringList{"-f", "-y", "-qq", "-o", registro, "-e",
                                           "trace=fsync,fdatasync,rename,renameat,renameat2", QStringLiteral(QARPA_CLI)} +
                                   escritor.argumentos(pasta));
        ASSERT_TRUE(strace.waitForFinished(120000));
        const QString chamadas = QString::fromUtf8(teste::LeArquivo(registro));
        if (chamadas.contains("PTRACE_TRACEME") || chamadas.contains("Operation not permitted"))
            GTEST_SKIP() << "strace may not trace here";
        ASSERT_EQ(strace.exitCode(), 0) << chamadas.toStdString();

        // Each call in the order made, as "sync <path>" or "rename <from> <to>".
        QStringList ordem;
        const QRegularExpression sincronia(R"(f(?:data)?sync\(\d+<([^>]*)>\)\s+= 0)");
        const QRegularExpression renomeacao(R"re(rename(?:at2?)?\((?:\w+, )?"([^"]*)", (?:\w+, )?"([^"]*)".*= 0)re");
        for (const QString& linha : chamadas.split('\n')) {
            if (const auto achada = sincronia.match(linha); achada.hasMatch())
                ordem << "sync " + achada.captured(1);
            else if (const auto achada = renomeacao.match(linha); achada.hasMatch())
                ordem << "rename " + achada.captured(1) + ' ' + achada.captured(2);
        }
        const qsizetype renomeado = ordem.indexOf(QRegularExpression(
            "^rename " + QRegularExpression::escape(arquivo) + R"(\.tmp-\w+ )" + QRegularExpression::escape(arquivo) + '$'));
        ASSERT_GE(renomeado, 0) << ordem.join('\n').toStdString();
        const QString temporario = ordem[renomeado].split(' ')[1];
        const qsizetype arquivoNoDisco = ordem.indexOf("sync " + temporario);
        const qsizetype pastaNoDisco = ordem.indexOf("sync " + pasta, renomeado);
        EXPECT_GE(arquivoNoDisco, 0) << ordem.join('\n').toStdString();
        EXPECT_LT(arquivoNoDisco, renomeado) << ordem.join('\n').toStdString();
        EXPECT_GT(pastaNoDisco, renomeado) << ordem.join('\n').toStdString();
        QFile::remove(arquivo);
    }
}

}  // namespace
}  // namespace qarpa
