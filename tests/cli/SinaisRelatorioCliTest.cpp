// A termination signal (SIGTERM, or SIGINT from Ctrl+C) while "qarpa-cli
// relatorio" runs: the report is cancelled through its normal path (the
// statement under way interrupted), the program ends in order with exit
// status 3, and no file appears, not even a temporary one. The signal comes
// while the map's first update waits for a row that this test holds, so it
// always finds a statement under way.
#include "../common/ImprimeQString.h"
#include "data/firebird/Comando.h"
#include "data/firebird/Conexao.h"
#include "data/firebird/Transacao.h"
#include "fixtures/BancosTeste.h"
#include "fixtures/ExecutaSqlTeste.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace qarpa {
namespace {

fb::OpcoesConexao Opcoes(const QString& banco) {
    fb::OpcoesConexao opcoes;
    opcoes.banco = banco;
    opcoes.usuario = QStringLiteral("SYSDBA");
    return opcoes;
}

// Whether another attachment runs a statement that starts so.
bool OutroExecuta(fb::Conexao& conexao, const QString& inicio) {
    fb::Transacao leitura(conexao, fb::ModoTransacao::Leitura);
    fb::Comando consulta(leitura, QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE > 0 AND "
                                                 "MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SQL_TEXT STARTING "
                                                 "WITH ?"));
    consulta.executa({inicio});
    return consulta.proxima() && consulta.valor(0).value_or(QString()).toInt() > 0;
}

TEST(SinaisRelatorioCli, SigtermOrSigintWhileAStatementRunsCancelsTheReportWithoutAFile) {
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    const BancosTeste bancos = CriaBancosTeste(raiz.filePath("bancos"));
    // A row that the map's first update changes, held here by an update not committed.
    ExecutaSqlTeste(bancos.host, "UPDATE DESDIS SET ESPECIAL = '' WHERE FICHA = 101; COMMIT;");
    fb::Conexao conexao;
    conexao.abre(Opcoes(bancos.host));
    fb::Transacao trava(conexao, fb::ModoTransacao::Escrita);
    fb::Comando(trava, QStringLiteral("UPDATE DESDIS SET ESPECIAL = '' WHERE FICHA = 101")).executa();

    const QString pdf = raiz.filePath("leis.pdf");
    for (const int sinal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sinal == SIGTERM ? "SIGTERM" : "SIGINT");
        QProcess cli;
        cli.start(QStringLiteral(QARPA_CLI), {"relatorio", "--config", bancos.pasta, "--anexo", "leis", "--de", "01",
                                              "--ate", "12", "--saida", pdf});
        ASSERT_TRUE(cli.waitForStarted());
        const QDeadlineTimer prazo(60000);
        while (!OutroExecuta(conexao, QStringLiteral("UPDATE DESDIS SET ESPECIAL=NULL WHERE ESPECIAL=''"))) {
            ASSERT_FALSE(prazo.hasExpired()) << cli.readAllStandardOutput().toStdString();
            ASSERT_EQ(cli.state(), QProcess::Running) << cli.readAllStandardOutput().toStdString();
            QThread::msleep(20);
        }

        ::kill(pid_t(cli.processId()), sinal);
        ASSERT_TRUE(cli.waitForFinished(30000));
        const QString saida = QString::fromUtf8(cli.readAllStandardOutput());
        EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit) << saida.toStdString();
        EXPECT_EQ(cli.exitCode(), 3) << saida.toStdString();
        EXPECT_TRUE(saida.contains(QString::fromUtf8("Relatório cancelado"))) << saida.toStdString();
        EXPECT_FALSE(saida.contains(QString::fromUtf8("Relatório gravado")));
        EXPECT_EQ(QDir(raiz.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    trava.rollback();
}

}  // namespace
}  // namespace qarpa
