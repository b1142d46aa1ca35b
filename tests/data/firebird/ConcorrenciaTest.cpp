// Two attachments to one database: read committed visibility and lock waits.
#include "BancoTeste.h"

#include "common/Excecoes.h"
#include "data/firebird/Transacao.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace qarpa::fb::teste {
namespace {

class ConcorrenciaTest : public TesteFirebird {
protected:
    // Stops when the base setup skipped or failed, so no table is created and outra stays closed.
    // Otherwise CONTA starts with one committed row, ID 1 with SALDO 100, and outra is opened only
    // after that row exists.
    void SetUp() override {
        TesteFirebird::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        banco->executa({QStringLiteral("CREATE TABLE CONTA (ID INTEGER NOT NULL PRIMARY KEY, SALDO INTEGER)"),
                        QStringLiteral("INSERT INTO CONTA VALUES (1, 100)")});
        outra.abre(banco->opcoes());
    }

    Conexao outra;
};

TEST_P(ConcorrenciaTest, VeLinhasConfirmadasDepoisDoInicioDaTransacao) {
    Transacao leitura(outra, ModoTransacao::Leitura);
    Comando contagem(leitura, QStringLiteral("SELECT COUNT(*) FROM CONTA"));

    // The insert is committed after leitura began, yet the count run afterwards reads 2 (rows 1
    // and 2), so the read transaction sees rows committed after its start.
    banco->executa({QStringLiteral("INSERT INTO CONTA VALUES (2, 5)")});

    contagem.executa();
    ASSERT_TRUE(contagem.proxima());
    EXPECT_EQ(contagem.valor(0), Valor(QStringLiteral("2")));
}

// The holder's transaction updates row 1 and ends with fim() while the other
// attachment's update of the same row waits. Returns whether that update
// ended before the holder did, and the error it raised (empty if none).
struct Espera {
    bool terminouAntes;
    QString erro;
};

// Fim is any callable taking the holder's Transacao&; it decides whether the lock is released by
// rollback or by commit.
template <typename Fim>
Espera esperaPeloDetentor(Conexao& detentor, Conexao& outra, Fim fim) {
    Transacao detentora(detentor, ModoTransacao::Escrita);
    Comando(detentora, QStringLiteral("UPDATE CONTA SET SALDO = SALDO + 10 WHERE ID = 1")).executa();

    // Atomic because the waiting thread writes it while this thread reads it after the sleep.
    std::atomic<bool> terminou = false;
    QString erro;
    std::thread esperando([&] {
        try {
            Transacao transacao(outra, ModoTransacao::Escrita);
            Comando(transacao, QStringLiteral("UPDATE CONTA SET SALDO = SALDO + 1 WHERE ID = 1")).executa();
            transacao.commit();
        } catch (const Erro& e) {
            erro = e.mensagem();
        }
        terminou = true;
    });
    // Gives the second update 500 ms to reach the locked row. If it were not blocked it would
    // finish in that window and terminouAntes would be true, so the check depends on this delay.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const bool terminouAntes = terminou;
    fim(detentora);
    // Joined before returning, so erro is read only after the thread has written it, and the
    // thread's references to outra and the locals stay valid.
    esperando.join();
    return {terminouAntes, erro};
}

TEST_P(ConcorrenciaTest, AtualizacaoEsperaOBloqueioEProssegueQuandoLiberado) {
    const Espera espera = esperaPeloDetentor(banco->conexao(), outra, [](Transacao& t) { t.rollback(); });
    EXPECT_FALSE(espera.terminouAntes) << "the update did not wait for the lock";
    EXPECT_TRUE(espera.erro.isEmpty()) << espera.erro.toStdString();
    // 100 + 1 = 101: the holder's +10 was rolled back and the waiting +1 was committed.
    EXPECT_EQ(consultaUm(banco->conexao(), QStringLiteral("SELECT SALDO FROM CONTA WHERE ID = 1")),
              Valor(QStringLiteral("101")));
}

// The engine then reports the conflict in the words the post-error rules match.
TEST_P(ConcorrenciaTest, AtualizacaoQueEsperouUmCommitRecebeConflito) {
    const Espera espera = esperaPeloDetentor(banco->conexao(), outra, [](Transacao& t) { t.commit(); });
    EXPECT_FALSE(espera.terminouAntes) << "the update did not wait for the lock";
    EXPECT_TRUE(espera.erro.startsWith(QStringLiteral("deadlock\n-update conflicts with concurrent update")))
        << espera.erro.toStdString();
    // 100 + 10 = 110: the holder's +10 was committed, and the waiting update failed with the
    // conflict, so its +1 is absent.
    EXPECT_EQ(consultaUm(banco->conexao(), QStringLiteral("SELECT SALDO FROM CONTA WHERE ID = 1")),
              Valor(QStringLiteral("110")));
}

TEST_P(ConcorrenciaTest, TransacaoAbandonadaDesfaz) {
    {
        // This transaction leaves its scope with neither commit nor rollback, and the DELETE is
        // undone: outra still counts the one row.
        Transacao transacao(banco->conexao(), ModoTransacao::Escrita);
        Comando(transacao, QStringLiteral("DELETE FROM CONTA")).executa();
    }
    EXPECT_EQ(consultaUm(outra, QStringLiteral("SELECT COUNT(*) FROM CONTA")), Valor(QStringLiteral("1")));
}

QARPA_NOS_DOIS_ACESSOS(ConcorrenciaTest);

}  // namespace
}  // namespace qarpa::fb::teste
