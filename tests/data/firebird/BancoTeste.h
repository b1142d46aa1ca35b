#pragma once
// A fresh WIN1252 database in a temporary folder, reached either through the
// embedded engine (plain path) or through the test server (host:path).
#include "data/firebird/Comando.h"
#include "data/firebird/Conexao.h"
#include "data/firebird/OpcoesConexao.h"

#include <QTemporaryDir>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// Readable QString values in assertion messages.
inline void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }

namespace qarpa::fb::teste {

enum class Acesso { Embutido, Servidor };

// The host of the test server (variable QARPA_TEST_SERVIDOR), empty when unset.
QString servidorDeTeste();
// Under CI a missing server is a failure, elsewhere the test is skipped.
bool exigeServidor();

// The module's default credentials and role for a database path.
OpcoesConexao opcoesPara(const QString& banco);

class BancoTeste {
public:
    explicit BancoTeste(Acesso acesso);
    // Options of a second attachment to the same database.
    const OpcoesConexao& opcoes() const { return opcoes_; }
    // The attachment that created the database.
    Conexao& conexao() { return conexao_; }

    // Runs statements that return no rows, each in its own committed transaction.
    void executa(std::initializer_list<QString> comandos);

private:
    QTemporaryDir pasta_;
    OpcoesConexao opcoes_;
    Conexao conexao_;
};

// The first column of the first row of a query, in a read transaction.
Valor consultaUm(Conexao& conexao, const QString& sql, const std::vector<Valor>& parametros = {});

// Base of the tests that run once embedded and once through the server.
class TesteFirebird : public ::testing::TestWithParam<Acesso> {
protected:
    void SetUp() override;
    std::unique_ptr<BancoTeste> banco;
};

std::string nomeDoAcesso(const ::testing::TestParamInfo<Acesso>& info);
void PrintTo(Acesso acesso, std::ostream* saida);

}  // namespace qarpa::fb::teste

#define QARPA_NOS_DOIS_ACESSOS(Suite)                                                          \
    INSTANTIATE_TEST_SUITE_P(Acessos, Suite,                                                  \
                             ::testing::Values(::qarpa::fb::teste::Acesso::Embutido,          \
                                               ::qarpa::fb::teste::Acesso::Servidor),         \
                             ::qarpa::fb::teste::nomeDoAcesso)

// Skips (locally) or fails (under CI) a server test when no server is set up.
#define QARPA_REQUER_SERVIDOR()                                                        \
    do {                                                                               \
        if (::qarpa::fb::teste::servidorDeTeste().isEmpty()) {                         \
            if (::qarpa::fb::teste::exigeServidor())                                   \
                FAIL() << "QARPA_TEST_SERVIDOR is not set (start scripts/firebird-server)"; \
            GTEST_SKIP() << "QARPA_TEST_SERVIDOR is not set";                          \
        }                                                                              \
    } while (false)
