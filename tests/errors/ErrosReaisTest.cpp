// The rules of both handlers fed with errors that the real data layer and
// the real client library raise against the fixture databases.
#include <gtest/gtest.h>

#include <functional>

#include "data/ConsultasErroBanco.h"
#include "data/DataModuleTeste.h"
#include "common/Excecoes.h"
#include "common/TextoParaUsuario.h"
#include "data/firebird/Comando.h"
#include "data/firebird/Conexao.h"
#include "data/firebird/Transacao.h"
#include "errors/TfrmAppException.h"
#include "errors/Trata_ErroGravacao.h"

namespace qarpa {
namespace {

class ErrosReais : public teste::DataModuleTeste {
protected:
    // Closes first so that Open runs the new CommandText.
    void Consulta(const QString& sql) {
        dm->CdsAux.Close();
        dm->CdsAux.CommandText = sql;
        dm->CdsAux.Open();
    }

    // What the application handler shows and does for the error the action raises.
    Gravador AppExceptionDe(const std::function<void()>& acao) {
        // mensagem keeps the text of the error caught here; TrataGravacao and the assertions use
        // it, so AppExceptionDe must run first.
        Gravador gravador;
        try {
            acao();
            // A non-fatal failure: the empty Gravador is still returned and the size checks fail
            // after it.
            ADD_FAILURE() << "the action raised no error";
        } catch (const std::exception& erro) {
            mensagem = MensagemDoErro(erro);
            // The same Gravador fills both roles, so boxes and actions are recorded in one
            // sequence in eventos.
            TfrmAppException(gravador, gravador).AppException(erro);
        }
        return gravador;
    }

    // The boxes of the post-error handler for the last error's text.
    std::vector<CaixaMensagem> TrataGravacao() {
        Gravador gravador;
        // The data module's real consultations, not the scripted ones.
        ConsultasErroBanco consultas;
        Trata_ErroGravacao(mensagem, gravador, consultas, gravador);
        return gravador.caixas;
    }

    QString mensagem;
};

TEST_F(ErrosReais, UnknownTableIsNamedFromTheServersMessage) {
    const Gravador app = AppExceptionDe([&] { Consulta(QStringLiteral("SELECT * FROM TABELA_INEXISTENTE")); });
    ASSERT_EQ(app.caixas.size(), 1u);
    EXPECT_EQ(app.caixas[0].titulo, QStringLiteral("ERRO DE ESTRUTURA"));
    EXPECT_TRUE(app.caixas[0].texto.startsWith(
        QString::fromUtf8("A Tabela \"TABELA_INEXISTENTE\" não foi encontrada no banco de dados !! \r")))
        << app.caixas[0].texto.toStdString();
    // The table name is taken from the server's text only in this layout, so the check pins it.
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Dynamic SQL Error"))) << "the mend matters only for this layout";
}

TEST_F(ErrosReais, UnknownColumnIsNamedInBothHandlers) {
    const Gravador app = AppExceptionDe([&] { Consulta(QStringLiteral("SELECT COLUNA_INEXISTENTE FROM CADCLI")); });
    ASSERT_EQ(app.caixas.size(), 1u);
    EXPECT_EQ(app.caixas[0].titulo, QStringLiteral("ERRO DE ESTRUTURA"));
    EXPECT_TRUE(app.caixas[0].texto.startsWith(
        QString::fromUtf8("O Campo \"COLUNA_INEXISTENTE\" não foi encontrado na tabela !! \r")))
        << app.caixas[0].texto.toStdString();

    const std::vector<CaixaMensagem> gravacao = TrataGravacao();
    ASSERT_EQ(gravacao.size(), 1u);
    EXPECT_TRUE(gravacao[0].texto.startsWith(
        QString::fromUtf8("Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...")));
    // The post-error box ends with the error text in upper case.
    EXPECT_TRUE(gravacao[0].texto.endsWith(mensagem.toUpper()));
}

TEST_F(ErrosReais, MissingRequiredValueNamesTheFieldInBothHandlers) {
    const Gravador app = AppExceptionDe([&] {
        // A record with PRODU but no HISTO; grava() raises the required-field error.
        dm->CdsHisto.Open();
        dm->CdsHisto.acrescenta();
        dm->CdsHisto.setValor(QStringLiteral("PRODU"), QStringLiteral("sem código"));
        dm->CdsHisto.grava();
    });
    ASSERT_EQ(app.caixas.size(), 1u);
    EXPECT_EQ(app.caixas[0].texto, QStringLiteral("O Campo 'HISTO' deve ser preenchido!!"));

    const std::vector<CaixaMensagem> gravacao = TrataGravacao();
    ASSERT_EQ(gravacao.size(), 1u);
    EXPECT_EQ(gravacao[0].texto,
              QString::fromUtf8("Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor"));
}

TEST_F(ErrosReais, UniqueKeyViolationIsExplainedByThePostErrorHandler) {
    const Gravador app = AppExceptionDe(
        [&] { dm->SQL(QStringLiteral("INSERT INTO DESHIS (HISTO, PRODU) VALUES (1, 'repetido')")); });
    ASSERT_EQ(app.caixas.size(), 1u);
    // The application handler shows only the generic box with the raw text; the post-error handler
    // gives the explanation.
    EXPECT_EQ(app.caixas[0].texto, QStringLiteral("O seguinte erro ocorreu...\rErro:") + mensagem);

    const std::vector<CaixaMensagem> gravacao = TrataGravacao();
    ASSERT_EQ(gravacao.size(), 1u);
    EXPECT_EQ(gravacao[0].texto, QString::fromUtf8("Atenção!!! \r\rViolação de Chave Primária! Registro já "
                                                   "Existe...\r\rA Operação será cancelada.\r") +
                                     mensagem.toUpper());
}

// Nothing listens on port 1: the client library reports the network failure
// exactly as it does for a server that went away.
TEST_F(ErrosReais, NetworkFailureShowsTheConnectionBoxThenReconnects) {
    const Gravador app = AppExceptionDe([&] {
        fb::Conexao conexao;
        // Port 1 in the host/port: form, so the attach fails at the network.
        conexao.abre(OpcoesModulo(QStringLiteral("127.0.0.1/1:") + bancos.host));
    });
    ASSERT_EQ(app.caixas.size(), 1u);
    EXPECT_TRUE(mensagem.contains(QStringLiteral("Unable to complete network request"))) << mensagem.toStdString();
    EXPECT_EQ(app.caixas[0].texto, QString::fromUtf8("FALHA DE CONEXÃO. TENTE NOVAMENTE!!") + mensagem);
    // The box comes before the reconnect, in that order.
    EXPECT_EQ(app.eventos, (std::vector<QString>{QStringLiteral("caixa"), QStringLiteral("reconecta")}));
}

// What the engine says in English reaches the user in Portuguese, the
// engine's own lines following for the support staff: the box of the
// application handler as the screen and the terminal show it.
TEST_F(ErrosReais, EngineErrorsAreShownInPortuguese) {
    // Reads the id of the module's own attachment, removes it from MON$ATTACHMENTS through a
    // second attachment, then runs a query on the dead attachment to raise the shutdown error.
    const auto derrubaConexao = [&] {
        Consulta(QStringLiteral("SELECT CURRENT_CONNECTION AS ID FROM RDB$DATABASE"));
        const QString id = dm->CdsAux.texto(QStringLiteral("ID"));
        // Closed before the cut, so only the next Consulta meets the dead attachment.
        dm->CdsAux.Close();
        fb::Conexao administrador;
        administrador.abre({bancos.host, QStringLiteral("SYSDBA"), {}, {}, {}});
        fb::Transacao transacao(administrador, fb::ModoTransacao::Escrita);
        fb::Comando(transacao, QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?")).executa({id});
        transacao.commit();
        Consulta(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    };
    struct Caso {
        const char* nome;
        std::function<void()> acao;
        const char* ingles;
        const char* portugues;
    };
    const std::vector<Caso> casos = {
        {"integer overflow",
         [&] { Consulta(QStringLiteral("SELECT CAST(9223372036854775807 AS BIGINT) + 1 AS N FROM RDB$DATABASE")); },
         "Integer overflow", "estouro de número inteiro"},
        {"missing database file",
         [&] {
             fb::Conexao conexao;
             conexao.abre(OpcoesModulo(bancos.host + QStringLiteral(".nao-existe")));
         },
         "No such file or directory", "erro ao tentar abrir o arquivo\n-o arquivo ou a pasta não existe"},
        {"connection shut down", derrubaConexao, "connection shutdown", "a conexão com o banco de dados foi encerrada"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Gravador app = AppExceptionDe(caso.acao);
        ASSERT_EQ(app.caixas.size(), 1u);
        EXPECT_TRUE(mensagem.contains(QString::fromUtf8(caso.ingles))) << mensagem.toStdString();
        // The text as the user sees it, split at the database-message line. The part before that
        // line must hold the Portuguese and none of the English.
        const QString mostrado = TextoParaUsuario(app.caixas[0].texto);
        const QString explicacao = mostrado.section(QStringLiteral("\rMensagem do banco de dados: "), 0, 0);
        EXPECT_TRUE(explicacao.contains(QString::fromUtf8(caso.portugues))) << mostrado.toStdString();
        EXPECT_FALSE(explicacao.contains(QString::fromUtf8(caso.ingles))) << mostrado.toStdString();
    }
    // The last case left dm's attachment deleted, so closing it may raise Erro.
    try {
        dm->Conexao.Close();
    } catch (const Erro&) {
        // The attachment was shut down: nothing is left to detach.
    }
}

}  // namespace
}  // namespace qarpa
