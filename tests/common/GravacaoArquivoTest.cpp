// The one writer of the module's files, on real files: the earlier file
// stands until the end and keeps its permissions, a symbolic link at the
// name is replaced and its target left alone, a name that became a FIFO
// meanwhile is refused, a full disk (a real small file system) fails at the
// write or at the end and leaves the earlier file byte for byte, and a file
// that a library writes by its name is put in place the same way.
#include "../fixtures/ConteudoArquivo.h"
#include "../fixtures/SistemaPequeno.h"
#include "ImprimeQString.h"
#include "common/Excecoes.h"
#include "common/GravacaoArquivo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <sys/stat.h>

namespace qarpa {
namespace {

using teste::GravaArquivo;
using teste::LeArquivo;

QStringList Nomes(const QString& pasta) {
    return QDir(pasta).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

class GravacaoArquivoTest : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    QString final = pasta.filePath(QStringLiteral("r.csv"));
};

TEST_F(GravacaoArquivoTest, TheEarlierFileStandsUntilTheEndAndKeepsItsPermissions) {
    ASSERT_TRUE(GravaArquivo(final, "antigo"));
    ASSERT_EQ(::chmod(QFile::encodeName(final).constData(), 0640), 0);
    {
        GravacaoArquivo gravacao(final);
        gravacao.escreve("novo");
        gravacao.fecha();
        EXPECT_EQ(LeArquivo(final), QByteArray("antigo"));
        gravacao.poeNoLugar();
        gravacao.sincronizaPasta();
    }
    EXPECT_EQ(LeArquivo(final), QByteArray("novo"));
    struct stat estado {};
    ASSERT_EQ(::stat(QFile::encodeName(final).constData(), &estado), 0);
    EXPECT_EQ(estado.st_mode & 07777, 0640u);
    EXPECT_EQ(Nomes(pasta.path()), QStringList{QStringLiteral("r.csv")});
}

// As rename(2) does: the link goes, its target (or its absence) stays.
TEST_F(GravacaoArquivoTest, ASymbolicLinkAtTheNameIsReplacedAndItsTargetLeftAlone) {
    QTemporaryDir outra;
    const QString alvo = outra.filePath(QStringLiteral("alvo.csv"));
    ASSERT_TRUE(GravaArquivo(alvo, "alvo"));
    for (const QString& destino : {alvo, outra.filePath(QStringLiteral("inexistente.csv"))}) {
        SCOPED_TRACE(destino.toStdString());
        QFile::remove(final);
        ASSERT_TRUE(QFile::link(destino, final));
        GravacaoArquivo gravacao(final);
        gravacao.dispositivo().write("novo");
        gravacao.conclui();
        EXPECT_FALSE(QFileInfo(final).isSymLink());
        EXPECT_EQ(LeArquivo(final), QByteArray("novo"));
    }
    EXPECT_EQ(LeArquivo(alvo), QByteArray("alvo"));
    EXPECT_EQ(Nomes(outra.path()), QStringList{QStringLiteral("alvo.csv")});
}

// Renaming over a FIFO would take the name from whoever reads it.
TEST_F(GravacaoArquivoTest, ANameThatBecameAFifoBeforeTheRenameIsRefusedAndLeft) {
    GravacaoArquivo gravacao(final);
    gravacao.escreve("novo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(final).constData(), 0600), 0);
    try {
        gravacao.conclui();
        ADD_FAILURE() << "renamed over a FIFO";
    } catch (const ErroArquivo& erro) {
        EXPECT_EQ(erro.mensagem(), QString::fromUtf8("Não foi possível gravar o arquivo %1: o nome indicado é um pipe "
                                                     "nomeado (FIFO), não um arquivo comum.")
                                       .arg(final));
    }
    struct stat estado {};
    ASSERT_EQ(::lstat(QFile::encodeName(final).constData(), &estado), 0);
    EXPECT_TRUE(S_ISFIFO(estado.st_mode));
}

TEST_F(GravacaoArquivoTest, TheTemporaryGoesWhenTheWritingEndsUnfinished) {
    ASSERT_TRUE(GravaArquivo(final, "antigo"));
    {
        GravacaoArquivo gravacao(final);
        gravacao.escreve("novo");
        EXPECT_EQ(Nomes(pasta.path()).size(), 2);
        EXPECT_THROW(gravacao.conclui([] { return true; }), Abortado);
    }
    EXPECT_EQ(LeArquivo(final), QByteArray("antigo"));
    EXPECT_EQ(Nomes(pasta.path()), QStringList{QStringLiteral("r.csv")});
}

// A full disk, whether the write that fails is a large one of its own or
// the last block gathered for a writer that ignores failed writes (the
// PDF's), is named; the earlier file is left byte for byte.
TEST_F(GravacaoArquivoTest, AFullDiskFailsTheWritingAndLeavesTheEarlierFile) {
    const QString montagem = pasta.filePath(QStringLiteral("pequeno"));
    const teste::SistemaPequeno pequeno(montagem, QStringLiteral("64k"));
    if (!pequeno.montado()) GTEST_SKIP() << "cannot mount a small file system here (root only)";
    const QString arquivo = montagem + QStringLiteral("/r.pdf");
    const QByteArray anterior(3000, 'a');
    ASSERT_TRUE(GravaArquivo(arquivo, anterior));
    pequeno.deixaLivres(8192);

    const QByteArray pedaco(1000, 'n');
    const struct {
        const char* como;
        std::function<void(GravacaoArquivo&)> escreve;
    } casos[] = {
        {"one large write", [&](GravacaoArquivo& g) { g.escreve(pedaco.repeated(20)); }},
        // All of it gathered: the failure comes out only at the end.
        {"small writes through the device", [&](GravacaoArquivo& g) {
             for (int i = 0; i < 20; ++i) g.dispositivo().write(pedaco);
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        try {
            GravacaoArquivo gravacao(arquivo);
            caso.escreve(gravacao);
            gravacao.conclui();
            ADD_FAILURE() << "20,000 bytes fitted in 8 KiB";
        } catch (const ErroArquivo& erro) {
            EXPECT_EQ(erro.mensagem(),
                      QString::fromUtf8("Não foi possível gravar o arquivo %1: não há espaço no disco.").arg(arquivo));
        }
        EXPECT_EQ(LeArquivo(arquivo), anterior);
        EXPECT_EQ(Nomes(montagem), (QStringList{QStringLiteral("enchimento"), QStringLiteral("r.pdf")}));
    }
}

// A library that opens the file by its name itself (truncating it, or
// putting a new file of its own under that name) gets its file put in place
// the same way.
TEST_F(GravacaoArquivoTest, AFileALibraryWritesByNameIsPutInPlace) {
    ASSERT_TRUE(GravaArquivo(final, "antigo"));
    const struct {
        const char* como;
        bool substitui;
    } casos[] = {{"truncates it", false}, {"replaces it", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        GravacaoArquivo gravacao(final, GravacaoArquivo::Escritor::BibliotecaPorNome);
        const QString nome = gravacao.caminhoTemporario();
        const QString escrito = caso.substitui ? pasta.filePath(QStringLiteral("da-biblioteca")) : nome;
        ASSERT_TRUE(GravaArquivo(escrito, caso.como));
        if (caso.substitui) {
            ASSERT_EQ(::rename(QFile::encodeName(escrito).constData(), QFile::encodeName(nome).constData()), 0);
        }
        gravacao.conclui();
        EXPECT_EQ(LeArquivo(final), QByteArray(caso.como));
        EXPECT_EQ(Nomes(pasta.path()), QStringList{QStringLiteral("r.csv")});
    }
}

}  // namespace
}  // namespace qarpa
