/*
 * Provides helpers for Firebird tests. BancoTeste creates a database in its own temporary folder,
 * either as a local file or through the server named by QARPA_TEST_SERVIDOR, and keeps its
 * connection for running statements. TesteFirebird is a fixture parameterised by Acesso that
 * builds one BancoTeste per test and guards the server case with QARPA_REQUER_SERVIDOR.
 * nomeDoAcesso and PrintTo give readable parameter names.
 */
#include "BancoTeste.h"

#include "data/firebird/Comando.h"
#include "data/firebird/Credenciais.h"
#include "data/firebird/Transacao.h"

#include <QFile>
#include <stdexcept>

namespace qarpa::fb::teste {

QString servidorDeTeste() { return qEnvironmentVariable("QARPA_TEST_SERVIDOR"); }

// Only CI set to exactly 'true' makes the server mandatory.
bool exigeServidor() { return qEnvironmentVariable("CI") == QLatin1String("true"); }

OpcoesConexao opcoesPara(const QString& banco) {
    return OpcoesConexao{banco, QString::fromLatin1(UsuarioBDPadrao), QString::fromLatin1(SenhaBDPadrao),
                         QString::fromLatin1(PapelBD), QString()};
}

BancoTeste::BancoTeste(Acesso acesso) {
    if (!pasta_.isValid())
        throw std::runtime_error("no temporary folder");
    QString caminho = pasta_.filePath(QStringLiteral("TESTE.FDB"));
    if (acesso == Acesso::Servidor) {
        // The server runs as its own user and must create files here.
        QFile::setPermissions(pasta_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther |
                                                 QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                 QFileDevice::ExeGroup);
        // For server access the path is prefixed with the server name and a colon, the host:path
        // form of a Firebird connection.
        caminho = servidorDeTeste() + u':' + caminho;
    }
    opcoes_ = opcoesPara(caminho);
    conexao_.cria(opcoes_);
}

void BancoTeste::executa(std::initializer_list<QString> comandos) {
    // Each statement commits on its own, so when one fails, the statements before it are already
    // committed.
    for (const QString& sql : comandos) {
        Transacao transacao(conexao_, ModoTransacao::Escrita);
        Comando(transacao, sql).executa();
        transacao.commit();
    }
}

// Runs a read-only query and returns the first column of its first row. A query with no rows
// throws runtime_error.
Valor consultaUm(Conexao& conexao, const QString& sql, const std::vector<Valor>& parametros) {
    Transacao transacao(conexao, ModoTransacao::Leitura);
    Comando comando(transacao, sql);
    comando.executa(parametros);
    if (!comando.proxima())
        throw std::runtime_error("query returned no row");
    return comando.valor(0);
}

void TesteFirebird::SetUp() {
    if (GetParam() == Acesso::Servidor)
        QARPA_REQUER_SERVIDOR();
    banco = std::make_unique<BancoTeste>(GetParam());
}

// These names are used in test names and when a parameter is printed.
static const char* nomeDe(Acesso acesso) { return acesso == Acesso::Embutido ? "Embutido" : "Servidor"; }

std::string nomeDoAcesso(const ::testing::TestParamInfo<Acesso>& info) { return nomeDe(info.param); }

void PrintTo(Acesso acesso, std::ostream* saida) { *saida << nomeDe(acesso); }

}  // namespace qarpa::fb::teste
