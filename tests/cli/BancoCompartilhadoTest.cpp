// Two processes on one embedded database: this test holds an attachment
// while qarpa-cli, a process of its own, exports from the same file; and a
// program that holds the file in the engine's default mode is named in
// Portuguese instead of the engine's English refusal.
#include "../common/ImprimeQString.h"
#include "data/firebird/Conexao.h"
#include "data/firebird/Erros.h"
#include "fixtures/BancosTeste.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qarpa {
namespace {

// The environment of a program started by the user: no engine root chosen.
QProcessEnvironment AmbienteSemRaiz() {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove(QStringLiteral("FIREBIRD"));
    return ambiente;
}

fb::OpcoesConexao Opcoes(const QString& banco) {
    fb::OpcoesConexao opcoes;
    opcoes.banco = banco;
    opcoes.usuario = QStringLiteral("SYSDBA");
    return opcoes;
}

class BancoCompartilhado : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(raiz.isValid());
        bancos = CriaBancosTeste(raiz.filePath("bancos"));
    }
    QTemporaryDir raiz;
    BancosTeste bancos;
};

TEST_F(BancoCompartilhado, QarpaCliExportsWhileAnotherProcessHoldsTheDatabase) {
    fb::Conexao aberta;
    aberta.abre(Opcoes(bancos.host));

    QProcess cli;
    cli.setProcessEnvironment(AmbienteSemRaiz());
    cli.start(QStringLiteral(QARPA_CLI), {"exportar", "--config", bancos.pasta, "--referencia", "401", "--destino",
                                          raiz.path(), "--data", "10/05/2016"});
    ASSERT_TRUE(cli.waitForFinished(120000));
    const QString saida = QString::fromUtf8(cli.readAllStandardOutput());
    EXPECT_TRUE(cli.exitCode() == 0 || cli.exitCode() == 1) << saida.toStdString();
    EXPECT_FALSE(saida.contains(QStringLiteral("incompatible"))) << saida.toStdString();
    EXPECT_TRUE(QFile::exists(raiz.filePath("1QUADRIMESTRE.TXT")));
    aberta.fecha();
}

TEST_F(BancoCompartilhado, AProgramHoldingTheFileInTheDefaultModeIsNamed) {
    QProcess isql;
    isql.setProcessEnvironment(AmbienteSemRaiz());
    isql.start(QStringLiteral(QARPA_ISQL_CLI), {"-q", "-user", "SYSDBA", bancos.host});
    ASSERT_TRUE(isql.waitForStarted());
    isql.write("SELECT 'conectado' FROM RDB$DATABASE;\n");
    ASSERT_TRUE(isql.waitForReadyRead(60000));  // attached once it answers

    fb::Conexao conexao;
    try {
        conexao.abre(Opcoes(bancos.host));
        ADD_FAILURE() << "attached beside a process of the default mode";
    } catch (const fb::ErroFirebird& erro) {
        EXPECT_TRUE(erro.mensagem().startsWith(QString::fromUtf8("A base de dados ") + bancos.host +
                                                QString::fromUtf8(" está em uso por outro programa")))
            << erro.what();
        EXPECT_TRUE(erro.mensagem().contains(QString::fromUtf8("chave \"Servidor\" do MORV.INI")));
    }
    isql.closeWriteChannel();
    EXPECT_TRUE(isql.waitForFinished(60000));
}

}  // namespace
}  // namespace qarpa
