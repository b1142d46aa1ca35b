// The check that follows a file while it is written finds what the check of
// the finished file finds, however the writing is cut, and stops at once
// when dropped.
#include "ArquivosEsperados.h"
#include "export/verificacao/VerificacaoSimultanea.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <gtest/gtest.h>

#include <functional>

namespace qarpa {
namespace {

// "line:column description" of each problem, for comparing lists.
QStringList Textos(const std::vector<ProblemaArquivo>& problemas)
{
    QStringList textos;
    for (const ProblemaArquivo& p : problemas) textos << QStringLiteral("%1:%2 %3").arg(p.linha).arg(p.coluna).arg(p.descricao);
    return textos;
}

TEST(VerificacaoSimultanea, FindsWhatTheCheckOfTheFinishedFileFinds)
{
    struct Caso {
        const char* nome;
        std::function<void(QByteArray&)> quebra;
        qsizetype pedaco;    // bytes written between two reports
        qint64 guardados;    // problems kept
    };
    const std::vector<Caso> casos{
        {"intact, written a line and a half at a time", [](QByteArray&) {}, TamanhoComFim * 3 / 2, 50},
        {"faults, written a byte at a time", [](QByteArray& b) {
             b[1 * TamanhoComFim + 59] = '\x81';
             b.replace(14 * TamanhoComFim + 35, 8, "31022016");
             b.chop(2);
         }, 1, 50},
        {"a fault on every line, a few kept", [](QByteArray& b) {
             for (qsizetype i = 0; i < b.size(); i += TamanhoComFim) b[i + 100] = '\t';
         }, 4096, 3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QTemporaryDir pasta;
        QByteArray bytes = Esperado("1QUADRIMESTRE.TXT");
        caso.quebra(bytes);
        const QString final = pasta.filePath(QStringLiteral("1QUADRIMESTRE.TXT"));
        const QString temporario = final + QStringLiteral(".tmp-1");
        QFile escrita(temporario);
        ASSERT_TRUE(escrita.open(QIODevice::WriteOnly | QIODevice::Unbuffered));

        VerificacaoSimultanea verificacao(temporario, QStringLiteral("1QUADRIMESTRE.TXT"), QStringLiteral("401"),
                                          caso.guardados);
        for (qsizetype inicio = 0; inicio < bytes.size(); inicio += caso.pedaco) {
            escrita.write(bytes.mid(inicio, caso.pedaco));
            verificacao.avanca(escrita.size());
            // Put in place halfway: the check goes on reading the same file.
            if (inicio < bytes.size() / 2 && inicio + caso.pedaco >= bytes.size() / 2) {
                ASSERT_TRUE(QFile::rename(temporario, final));
            }
        }
        escrita.close();
        const VerificacaoSimultanea::Resultado resultado = verificacao.conclui();

        std::vector<ProblemaArquivo> todos;
        const ResultadoVerificacao inteiro =
            VerificaArquivoExportacao(final, QStringLiteral("401"), [&](const ProblemaArquivo& p) { todos.push_back(p); });
        ASSERT_TRUE(resultado.verificacao.lido) << resultado.verificacao.erroLeitura.toStdString();
        EXPECT_EQ(resultado.verificacao.linhas, inteiro.linhas);
        EXPECT_EQ(resultado.verificacao.problemas, inteiro.problemas);
        todos.resize(std::min<std::size_t>(todos.size(), std::size_t(caso.guardados)));
        EXPECT_EQ(Textos(resultado.problemas), Textos(todos));
    }
}

// Where the checker's own descriptor on `caminho` (read-only) stands, from
// /proc; -1 while it has none.
qint64 PosicaoDoLeitor(const QString& caminho)
{
    const QString alvo = QFileInfo(caminho).canonicalFilePath();
    const QDir descritores(QStringLiteral("/proc/self/fd"));
    for (const QString& numero : descritores.entryList(QDir::Files | QDir::System)) {
        if (QFileInfo(descritores.filePath(numero)).symLinkTarget() != alvo) continue;
        QFile informacao(QStringLiteral("/proc/self/fdinfo/") + numero);
        if (!informacao.open(QIODevice::ReadOnly)) continue;
        qint64 posicao = -1;
        int modo = -1;
        for (const QByteArray& linha : informacao.readAll().split('\n')) {
            if (linha.startsWith("pos:")) posicao = linha.mid(4).trimmed().toLongLong();
            if (linha.startsWith("flags:")) modo = int(linha.mid(6).trimmed().toInt(nullptr, 8) & O_ACCMODE);
        }
        if (modo == O_RDONLY) return posicao;
    }
    return -1;
}

// A file of several reader blocks: all of it but the last piece is written
// and read; then the last piece, itself longer than a block and holding the
// last faults, comes with the end at once. What the check of the finished
// file finds is found, down to the last line.
TEST(VerificacaoSimultanea, TheLastPieceWrittenAfterTheReaderCaughtUpIsCheckedWhole)
{
    const QByteArray original = Esperado("1QUADRIMESTRE.TXT");
    const qsizetype linhas = original.size() / TamanhoComFim;
    const QByteArray inicio = original.left(14 * TamanhoComFim);  // 000, 010 and 020
    const QByteArray diarios = original.mid(14 * TamanhoComFim, (linhas - 15) * TamanhoComFim);
    QByteArray bytes = inicio;
    while (bytes.size() < (12 << 20)) bytes += diarios;
    bytes += original.right(TamanhoComFim);  // 999
    bytes[bytes.size() - 3 * TamanhoComFim + 60] = '\x81';
    bytes.chop(2);
    // Many reader blocks: the reader cannot have read them all before the
    // end is announced.
    const qsizetype ultimoPedaco = (8 << 20) + TamanhoComFim / 2;

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("1QUADRIMESTRE.TXT.tmp-1"));
    QFile escrita(caminho);
    ASSERT_TRUE(escrita.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    VerificacaoSimultanea verificacao(caminho, QStringLiteral("1QUADRIMESTRE.TXT"), QStringLiteral("401"), 1 << 20);
    const qint64 primeiraParte = bytes.size() - ultimoPedaco;
    escrita.write(bytes.left(primeiraParte));
    verificacao.avanca(primeiraParte);
    QElapsedTimer relogio;
    relogio.start();
    while (PosicaoDoLeitor(caminho) != primeiraParte && relogio.elapsed() < 20000) QThread::msleep(1);
    ASSERT_EQ(PosicaoDoLeitor(caminho), primeiraParte);
    escrita.write(bytes.mid(primeiraParte));
    verificacao.avanca(bytes.size());
    const VerificacaoSimultanea::Resultado resultado = verificacao.conclui();
    escrita.close();

    const QString final = pasta.filePath(QStringLiteral("1QUADRIMESTRE.TXT"));
    ASSERT_TRUE(QFile::rename(caminho, final));
    std::vector<ProblemaArquivo> todos;
    const ResultadoVerificacao inteiro =
        VerificaArquivoExportacao(final, QStringLiteral("401"), [&](const ProblemaArquivo& p) { todos.push_back(p); });
    ASSERT_TRUE(resultado.verificacao.lido) << resultado.verificacao.erroLeitura.toStdString();
    EXPECT_EQ(resultado.verificacao.linhas, inteiro.linhas);
    EXPECT_EQ(resultado.verificacao.problemas, inteiro.problemas);
    EXPECT_TRUE(Textos(resultado.problemas) == Textos(todos)) << "the problems kept differ";
    ASSERT_FALSE(todos.empty());
    EXPECT_EQ(todos.back().linha, inteiro.linhas) << "the last line has a problem of its own";
}

TEST(VerificacaoSimultanea, StopsAtOnceWhenDroppedWhileTheFileIsWritten)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("LOA.TXT.tmp-1"));
    QFile escrita(caminho);
    ASSERT_TRUE(escrita.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QElapsedTimer relogio;
    {
        VerificacaoSimultanea verificacao(caminho, QStringLiteral("LOA.TXT"), QStringLiteral("901"), 50);
        escrita.write(Esperado("LOA.TXT").left(10 * TamanhoComFim));
        verificacao.avanca(escrita.size());
        relogio.start();
    }
    // Nothing to wait for: the thread was waiting for more of the file.
    EXPECT_LT(relogio.elapsed(), 300);
}

TEST(VerificacaoSimultanea, AFileThatCannotBeOpenedIsUnreadable)
{
    QTemporaryDir pasta;
    VerificacaoSimultanea verificacao(pasta.filePath(QStringLiteral("falta.tmp")), QStringLiteral("LOA.TXT"),
                                      QStringLiteral("901"), 50);
    verificacao.avanca(100);
    const VerificacaoSimultanea::Resultado resultado = verificacao.conclui();
    EXPECT_FALSE(resultado.verificacao.lido);
    EXPECT_FALSE(resultado.verificacao.erroLeitura.isEmpty());
    EXPECT_TRUE(resultado.problemas.empty());
}

}  // namespace
}  // namespace qarpa
