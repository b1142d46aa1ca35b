// The term operations of the assignment window on a fixture database.
#include "../data/DataModuleTeste.h"

#include "registers/nucleo/TermosCargo.h"

namespace qarpa::teste {
namespace {

// Fixture over DataModuleTeste; every test works through `dm`, and its helpers read and commit on
// that one connection.
class TermosCargoTest : public DataModuleTeste {
protected:
    // Counts the QARPA_RELCARGO rows matching `onde`, which is pasted into the SQL as text. It
    // closes first so any earlier query is reset, and clears parameters so none is left bound. An
    // empty result reads as "0", giving 0.
    int conta(const QString& onde) {
        dm->CdsAux.Close();
        dm->CdsAux.CommandText = "SELECT COUNT(*) FROM QARPA_RELCARGO WHERE " + onde;
        dm->CdsAux.Params.clear();
        dm->CdsAux.Open();
        const int n = dm->CdsAux.valor(0).value_or("0").toInt();
        dm->CdsAux.Close();
        return n;
    }
    // Runs the action and then commits. If the action throws, the commit is skipped.
    void emTransacao(const std::function<void()>& acao) {
        acao();
        dm->ConfirmaTransacao();
    }
    const Termo termo{1, 402, 2, QDate(2016, 5, 2), QDate(2016, 5, 2)};
    // Matches four of the term's five columns but not EMPRESA, so callers append the entity or
    // leave it out to count across entities.
    const QString doTermo = QStringLiteral("CODIGO = 1 AND QUADR = 402 AND DATAINICIO = '2016-05-02' AND DATAFIM = '2016-05-02'");
};

TEST_F(TermosCargoTest, RemovalTakesExactlyTheRowsEqualOnAllFiveColumns) {
    emTransacao([&] {
        IncluiTermo(*dm, termo);
        IncluiTermo(*dm, termo);
        // One neighbour per column, differing from the term in that column only.
        std::vector<Termo> vizinhos(5, termo);
        vizinhos[0].codigo = 3;
        vizinhos[1].quadr = 403;
        vizinhos[2].empresa = 3;
        vizinhos[3].inicio = termo.inicio.addDays(-1);
        vizinhos[4].fim = termo.fim.addDays(1);
        for (const Termo& vizinho : vizinhos) IncluiTermo(*dm, vizinho);
    });
    // Counts every row, fixture rows included, so the check below proves that only the two
    // duplicates went.
    const int antes = conta("1 = 1");
    EXPECT_EQ(conta(doTermo + " AND EMPRESA = 2"), 2);

    emTransacao([&] { EXPECT_EQ(ExcluiTermo(*dm, termo), 2); });
    EXPECT_EQ(conta(doTermo + " AND EMPRESA = 2"), 0);
    EXPECT_EQ(conta("1 = 1"), antes - 2);
}

TEST_F(TermosCargoTest, ReplicationAddsTheTermToEveryOtherEntityWithoutIt) {
    emTransacao([&] {
        IncluiTermo(*dm, termo);
        IncluiTermo(*dm, Termo{termo.codigo, termo.quadr, 3, termo.inicio, termo.fim});
    });
    // Entities 2 and 3 already hold the term, so only entity 1 is added. The second call below
    // adds nothing and leaves the count at 3.
    emTransacao([&] { EXPECT_EQ(ReplicaTermo(*dm, termo), 1); });  // only entity 1 lacked it
    EXPECT_EQ(conta(doTermo + " AND EMPRESA = 1"), 1);
    EXPECT_EQ(conta(doTermo), 3);
    emTransacao([&] { EXPECT_EQ(ReplicaTermo(*dm, termo), 0); });
    EXPECT_EQ(conta(doTermo), 3);
}

// Surrounding spaces are accepted. An unregistered number, empty text, text with quotes and a
// trailing letter all count as not registered.
TEST_F(TermosCargoTest, EntityCheckTakesTheTypedTextAsAValue) {
    EXPECT_TRUE(EntidadeCadastrada(*dm, QStringLiteral("2")));
    EXPECT_TRUE(EntidadeCadastrada(*dm, QStringLiteral(" 3 ")));
    for (const char* texto : {"99", "", "1' OR '1' = '1", "2x"})
        EXPECT_FALSE(EntidadeCadastrada(*dm, QString::fromLatin1(texto))) << texto;
}

}  // namespace
}  // namespace qarpa::teste
