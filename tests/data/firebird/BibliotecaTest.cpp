// Failures before any database is reached.
#include "BancoTeste.h"

#include "data/firebird/Erros.h"

#include <QTemporaryDir>

namespace qarpa::fb::teste {
namespace {

TEST(BibliotecaTest, ClienteQueNaoCarregaDaErroBiblioteca) {
    // A missing file, and a library that is no Firebird client.
    for (const char* biblioteca : {"/nao/existe/libfbclient.so.2", "libz.so.1"}) {
        SCOPED_TRACE(biblioteca);
        OpcoesConexao opcoes = opcoesPara(QStringLiteral("/tmp/QUALQUER.FDB"));
        opcoes.biblioteca = QString::fromLatin1(biblioteca);
        Conexao conexao;
        EXPECT_THROW(conexao.abre(opcoes), ErroBiblioteca);
        EXPECT_FALSE(conexao.conectada());
    }
}

TEST(BibliotecaTest, ServidorAusenteDaErroDeRede) {
    // Nothing listens on this port: the text that triggers the reconnect rule.
    Conexao conexao;
    try {
        conexao.abre(opcoesPara(QStringLiteral("127.0.0.1/3059:/tmp/QUALQUER.FDB")));
        FAIL() << "attached without a server";
    } catch (const ErroFirebird& erro) {
        EXPECT_TRUE(erro.mensagem().contains(QStringLiteral("Unable to complete network request to host")))
            << erro.what();
    }
}

}  // namespace
}  // namespace qarpa::fb::teste
