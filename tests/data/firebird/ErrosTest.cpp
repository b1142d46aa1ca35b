// Server errors reach the caller with the client library's own text.
#include "BancoTeste.h"

#include "data/firebird/Erros.h"
#include "data/firebird/Transacao.h"

namespace qarpa::fb::teste {
namespace {

class ErrosTest : public TesteFirebird {};

// Runs sql in a write transaction and returns the error it raised.
ErroFirebird erroDe(Conexao& conexao, const QString& sql) {
    // Opened outside the try. Neither path commits, so the transaction ends uncommitted when
    // erroDe returns or throws.
    Transacao transacao(conexao, ModoTransacao::Escrita);
    try {
        Comando(transacao, sql).executa();
    } catch (const ErroFirebird& erro) {
        return erro;
    }
    // A plain runtime_error is not an ErroFirebird. A statement that succeeds therefore fails the
    // test, instead of returning an error to inspect.
    throw std::runtime_error("the statement did not fail");
}

TEST_P(ErrosTest, TabelaDesconhecida) {
    const ErroFirebird erro = erroDe(banco->conexao(), QStringLiteral("SELECT * FROM NAO_EXISTE"));
    EXPECT_TRUE(erro.mensagem().contains(QStringLiteral("Table unknown\n-NAO_EXISTE"))) << erro.what();
    EXPECT_EQ(erro.sqlState(), QStringLiteral("42S02"));
    EXPECT_EQ(erro.codigoIsc(), 335544569L);  // isc_dsql_error, then the details
    // More than one code: the leading code followed by the detail codes.
    EXPECT_GT(erro.codigos().size(), 1u);
}

TEST_P(ErrosTest, ViolacaoDeChavePrimaria) {
    // The key is named PK_T so the message can be matched on that constraint name.
    banco->executa({QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL CONSTRAINT PK_T PRIMARY KEY)"),
                    QStringLiteral("INSERT INTO T VALUES (1)")});
    const ErroFirebird erro = erroDe(banco->conexao(), QStringLiteral("INSERT INTO T VALUES (1)"));
    EXPECT_TRUE(erro.mensagem().contains(
        QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"PK_T\" on table \"T\"")))
        << erro.what();
    EXPECT_EQ(erro.codigoIsc(), 335544665L);  // isc_unique_key_violation
    EXPECT_EQ(erro.sqlState(), QStringLiteral("23000"));
}

TEST_P(ErrosTest, FalhaAoAbrirNaoRepeteUsuarioNemSenha) {
    OpcoesConexao opcoes = banco->opcoes();
    // Only the file name changes and any host: prefix is kept, so the attach goes to a missing
    // file through the same access mode.
    opcoes.banco.replace(QStringLiteral("TESTE.FDB"), QStringLiteral("FALTA.FDB"));
    Conexao conexao;
    try {
        conexao.abre(opcoes);
        FAIL() << "attached to a missing database";
    } catch (const ErroFirebird& erro) {
        EXPECT_TRUE(erro.mensagem().contains(QStringLiteral("FALTA.FDB"))) << erro.what();
        // Neither the password nor the user name may appear in the message, though the file name
        // must.
        EXPECT_FALSE(erro.mensagem().contains(opcoes.senha));
        EXPECT_FALSE(erro.mensagem().contains(opcoes.usuario));
    }
    EXPECT_FALSE(conexao.conectada());
}

QARPA_NOS_DOIS_ACESSOS(ErrosTest);

// Only the server checks passwords.
TEST(ErrosServidorTest, SenhaErradaNaoAparece) {
    // Returns from the test, by skip or failure, when no server is configured.
    QARPA_REQUER_SERVIDOR();
    BancoTeste banco(Acesso::Servidor);
    OpcoesConexao opcoes = banco.opcoes();
    // A password unlike any other text, so contains() cannot match it by chance.
    opcoes.senha = QStringLiteral("senha-errada-123");
    try {
        Conexao().abre(opcoes);
        FAIL() << "attached with a wrong password";
    } catch (const ErroFirebird& erro) {
        EXPECT_TRUE(erro.mensagem().contains(QStringLiteral("user name and password are not defined")))
            << erro.what();
        EXPECT_FALSE(erro.mensagem().contains(opcoes.senha));
        EXPECT_FALSE(erro.mensagem().contains(opcoes.usuario));
    }
}

}  // namespace
}  // namespace qarpa::fb::teste
