// The accounting sequence between qarpa-cli processes: a run of 402 started
// while a run of 401 holds the sequence waits for it and continues its
// number; a run killed between putting its file in place and committing its
// number is found and set right by the next run of that file. The runs stop
// themselves at a named point (QARPA_TESTE_PARADA) for the test to continue
// or kill them. QARPA_PARAM holds period rows only, whatever happened.
#include "../common/ImprimeQString.h"
#include "ExecutaCli.h"
#include "data/firebird/Comando.h"
#include "data/firebird/Conexao.h"
#include "data/firebird/Credenciais.h"
#include "data/firebird/Transacao.h"
#include "fixtures/BancosTeste.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace qarpa {
namespace {

enum class Acesso { Embutido, Servidor };

QString ServidorDeTeste() { return qEnvironmentVariable("QARPA_TEST_SERVIDOR"); }

// The accounting numbers of the 100 records of a file.
QList<qint64> SequenciasContabeis(const QString& caminho) {
    QFile arquivo(caminho);
    QList<qint64> numeros;
    if (!arquivo.open(QIODevice::ReadOnly)) return numeros;
    for (const QByteArray& linha : arquivo.readAll().split('\n'))
        if (linha.startsWith("100")) numeros << linha.mid(25, 10).toLongLong();
    return numeros;
}

// Whether the process is stopped (state T in /proc).
bool Parado(const QProcess& processo) {
    QFile estado(QStringLiteral("/proc/%1/stat").arg(processo.processId()));
    if (!estado.open(QIODevice::ReadOnly)) return false;
    const QByteArray texto = estado.readAll();
    const qsizetype fim = texto.lastIndexOf(')');
    return fim > 0 && texto.mid(fim + 2, 1) == "T";
}

class SequenciaCli : public ::testing::TestWithParam<Acesso> {
protected:
    void SetUp() override {
        if (GetParam() == Acesso::Servidor && ServidorDeTeste().isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << "QARPA_TEST_SERVIDOR is not set";
            GTEST_SKIP() << "no test server (QARPA_TEST_SERVIDOR)";
        }
        ASSERT_TRUE(raiz.isValid());
        // The server runs as its own user.
        QFile::setPermissions(raiz.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadOther | QFileDevice::ExeOther);
        bancos = CriaBancosTeste(raiz.filePath("bancos"));
        if (GetParam() == Acesso::Servidor) {
            QFile ini(bancos.pasta + "/MORV.INI");
            ASSERT_TRUE(ini.open(QIODevice::Append));
            ini.write(QStringLiteral("Servidor=%1\r\n").arg(ServidorDeTeste()).toLatin1());
        }
        destino = raiz.filePath("saida");
        QDir().mkpath(destino);
    }

    QStringList argumentos(const char* referencia) const {
        return {"exportar", "--config", bancos.pasta, "--referencia", referencia, "--destino", destino,
                "--data",   "10/05/2016"};
    }

    // A run that stops itself at the point; returns once it is stopped.
    void iniciaParando(QProcess& processo, const char* referencia, const char* ponto) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QARPA_TESTE_PARADA"), QString::fromLatin1(ponto));
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral(QARPA_CLI), argumentos(referencia));
        ASSERT_TRUE(processo.waitForStarted());
        const QDeadlineTimer prazo(60000);
        while (!Parado(processo)) {
            ASSERT_NE(processo.state(), QProcess::NotRunning) << processo.readAllStandardOutput().toStdString();
            ASSERT_FALSE(prazo.hasExpired());
            QThread::msleep(20);
        }
    }

    // Every row of QARPA_PARAM as "QUAD UG SEQUENCIA", in key order.
    QStringList linhasParam() {
        fb::OpcoesConexao opcoes{bancos.host, QStringLiteral("SYSDBA"), {}, {}, {}};
        if (GetParam() == Acesso::Servidor)
            opcoes = {ServidorDeTeste() + u':' + bancos.host, QString::fromLatin1(fb::UsuarioBDPadrao),
                      QString::fromLatin1(fb::SenhaBDPadrao), QString::fromLatin1(fb::PapelBD), {}};
        fb::Conexao conexao;
        conexao.abre(opcoes);
        fb::Transacao leitura(conexao, fb::ModoTransacao::Leitura);
        fb::Comando consulta(leitura, QStringLiteral("SELECT * FROM QARPA_PARAM ORDER BY QUAD, UG"));
        consulta.executa();
        QStringList linhas;
        while (consulta.proxima())
            linhas << QStringLiteral("%1 %2 %3").arg(consulta.valor("QUAD").value_or("NULL"),
                                                     consulta.valor("UG").value_or("NULL"),
                                                     consulta.valor("SEQUENCIA").value_or("NULL"));
        return linhas;
    }

    QString arquivo(const char* nome) const { return QDir(destino).filePath(QString::fromLatin1(nome)); }

    void mataEntreArquivoENumero(const char* seguinte);

    QTemporaryDir raiz;
    BancosTeste bancos;
    QString destino;
};

// 401 stops holding the sequence; 402, started then, must wait for its
// commit and number from the number it stored, never from one read before.
// (Embedded, 402 may also wait on pages the stopped process holds, so a
// number read too early shows through the server; the export test of two
// attachments in one process shows it embedded.)
TEST_P(SequenciaCli, ARunOf402WaitsFor401AndContinuesTheNumberItStored) {
    QProcess de401;
    iniciaParando(de401, "401", "sequencia-reservada");
    QProcess de402;
    de402.start(QStringLiteral(QARPA_CLI), argumentos("402"));
    EXPECT_FALSE(de402.waitForFinished(2000)) << "402 did not wait: " << de402.readAllStandardOutput().toStdString();
    ::kill(pid_t(de401.processId()), SIGCONT);

    const Execucao fim401 = Termino(de401);
    const Execucao fim402 = Termino(de402);
    ASSERT_TRUE(fim401.codigo == 0 || fim401.codigo == 1) << fim401.saida.toStdString() << fim401.erros.toStdString();
    ASSERT_TRUE(fim402.codigo == 0 || fim402.codigo == 1) << fim402.saida.toStdString() << fim402.erros.toStdString();
    const QList<qint64> de401Numeros = SequenciasContabeis(arquivo("1QUADRIMESTRE.TXT"));
    const QList<qint64> de402Numeros = SequenciasContabeis(arquivo("2QUADRIMESTRE.TXT"));
    ASSERT_FALSE(de401Numeros.isEmpty());
    ASSERT_FALSE(de402Numeros.isEmpty());
    EXPECT_EQ(de402Numeros.first(), de401Numeros.last() + 1);
    EXPECT_EQ(linhasParam(), (QStringList{QStringLiteral("401 0 %1").arg(de401Numeros.last()),
                                          QStringLiteral("402 0 %1").arg(de402Numeros.last())}));
}

// Killed while it holds the sequence, a run leaves no row behind.
TEST_P(SequenciaCli, ARunKilledWhileItHoldsTheSequenceLeavesNoRow) {
    QProcess de402;
    iniciaParando(de402, "402", "sequencia-reservada");
    de402.kill();
    ASSERT_TRUE(de402.waitForFinished(60000));
    EXPECT_EQ(linhasParam(), QStringList());
    EXPECT_EQ(QDir(destino).entryList(QDir::Files), QStringList());
}

// Killed with its file in place and its number not committed, a run of 401
// leaves the new file, the earlier one beside it and the old number; the
// next run of 401, or of 402 into the same folder, says so, stores the
// file's number and names the earlier file before it goes.
void SequenciaCli::mataEntreArquivoENumero(const char* seguinte) {
    const Execucao primeira = ExecutaCli(argumentos("401"));
    ASSERT_TRUE(primeira.codigo == 0 || primeira.codigo == 1) << primeira.saida.toStdString();
    const QString nome = arquivo("1QUADRIMESTRE.TXT");
    const qint64 antigo = SequenciasContabeis(nome).last();
    QFile entregue(nome);
    ASSERT_TRUE(entregue.open(QIODevice::ReadOnly));
    const QByteArray conteudoEntregue = entregue.readAll();
    // The budget law's number moves the next 401 file's numbers on.
    ASSERT_LE(ExecutaCli(argumentos("901")).codigo, 1);
    const QStringList antesDaMorte = linhasParam();

    QProcess morta;
    iniciaParando(morta, "401", "arquivo-no-lugar");
    morta.kill();
    ASSERT_TRUE(morta.waitForFinished(60000));
    const qint64 novo = SequenciasContabeis(nome).last();
    ASSERT_NE(novo, antigo) << "the new file is in place";
    QFile anterior(nome + ".anterior");
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), conteudoEntregue);
    EXPECT_EQ(linhasParam(), antesDaMorte) << "the number was not committed";

    const Execucao run = ExecutaCli(argumentos(seguinte));
    ASSERT_TRUE(run.codigo == 0 || run.codigo == 1) << run.saida.toStdString();
    EXPECT_TRUE(run.saida.contains(
        QString::fromUtf8("A geração anterior do arquivo %1 foi interrompida depois de pôr o arquivo no lugar e antes "
                          "de gravar a sequência contábil: o arquivo termina na sequência %2, mas a sequência gravada "
                          "para a Referência 401 do arquivo consolidado era %3. A sequência %2 foi gravada agora.\n"
                          "O arquivo %1.anterior, cópia do arquivo de antes de uma geração interrompida, vai ser "
                          "removido.\n")
            .arg(nome)
            .arg(novo)
            .arg(antigo)))
        << run.saida.toStdString();
    EXPECT_FALSE(QFile::exists(nome + ".anterior"));
    EXPECT_FALSE(QFile::exists(nome + ".pendente"));
    const qint64 de401 = SequenciasContabeis(nome).last();
    EXPECT_TRUE(linhasParam().contains(QStringLiteral("401 0 %1").arg(de401))) << linhasParam().join(", ").toStdString();
    if (QLatin1String(seguinte) == QLatin1String("402")) {
        EXPECT_EQ(SequenciasContabeis(arquivo("2QUADRIMESTRE.TXT")).first(), de401 + 1);
    }
}

TEST_P(SequenciaCli, AKillBetweenTheFileInPlaceAndItsNumberIsSetRightByTheNextRunOfThePeriod) {
    mataEntreArquivoENumero("401");
}

TEST_P(SequenciaCli, AKillBetweenTheFileInPlaceAndItsNumberIsSetRightBeforeTheNextPeriodContinuesIt) {
    mataEntreArquivoENumero("402");
}

INSTANTIATE_TEST_SUITE_P(Acessos, SequenciaCli, ::testing::Values(Acesso::Embutido, Acesso::Servidor),
                         [](const ::testing::TestParamInfo<Acesso>& info) {
                             return std::string(info.param == Acesso::Embutido ? "Embutido" : "Servidor");
                         });

}  // namespace
}  // namespace qarpa
