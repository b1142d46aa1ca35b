/*
 * Checks the text helpers the error rules are built on: 1-based positions where 0 means not found,
 * and copies that clamp out-of-range starts and counts, so the rules' offset arithmetic never
 * fails on short or missing text.
 */
#include <gtest/gtest.h>

#include "Gravador.h"
#include "errors/TextoPosicional.h"

namespace qarpa {
namespace {

// Only a to z are raised, so accented letters such as ç, ã, ó and ÿ stay as they are and every
// position found in the raised text holds in the original.
TEST(MaiusculaAscii, ChangesOnlyAToZSoPositionsHold) {
    const QString texto = QString::fromUtf8("Operação não permitida, falha catastrófica! ÿ");
    const QString maiuscula = MaiusculaAscii(texto);
    EXPECT_EQ(maiuscula, QString::fromUtf8("OPERAçãO NãO PERMITIDA, FALHA CATASTRóFICA! ÿ"));
    EXPECT_EQ(maiuscula.size(), texto.size());
}

// The optional third argument is the 1-based position to start from: from 2, the second "ab" is
// found at 4; a start past the end gives 0.
TEST(Posicao, CountsFromOneAndGivesZeroWhenMissing) {
    EXPECT_EQ(Posicao(QStringLiteral("ab"), QStringLiteral("ab ab")), 1);
    EXPECT_EQ(Posicao(QStringLiteral("ab"), QStringLiteral("ab ab"), 2), 4);
    EXPECT_EQ(Posicao(QStringLiteral("x"), QStringLiteral("ab ab")), 0);
    EXPECT_EQ(Posicao(QStringLiteral("ab"), QStringLiteral("ab"), 9), 0);
}

// Copia(texto, inicio, quantidade) is 1-based: a start below 1 counts as 1 (-5,2 gives "ab"), a
// count past the end is cut (5,99 gives "ef"), and a start past the end or a count of zero or less
// gives empty.
TEST(Copia, ClampsLikeTheRulesArithmeticNeeds) {
    const QString texto = QStringLiteral("abcdef");
    struct Caso {
        int inicio;
        int quantidade;
        const char* esperado;
    };
    for (const Caso& caso : {Caso{2, 3, "bcd"}, Caso{0, 2, "ab"}, Caso{-5, 2, "ab"}, Caso{5, 99, "ef"}, Caso{7, 1, ""},
                             Caso{3, 0, ""}, Caso{3, -4, ""}}) {
        EXPECT_EQ(Copia(texto, caso.inicio, caso.quantidade), QString::fromUtf8(caso.esperado))
            << caso.inicio << "," << caso.quantidade;
    }
}

// CopiaAte copies from the 1-based start up to, not including, the next fragment at or after it,
// or to the end when none follows; a start past the end gives a null QString.
TEST(CopiaAte, StopsBeforeTheNextFragmentOrRunsToTheEnd) {
    EXPECT_EQ(CopiaAte(QStringLiteral("a 'NOME' b"), 4, QStringLiteral("'")), QStringLiteral("NOME"));
    EXPECT_EQ(CopiaAte(QStringLiteral("a 'NOME"), 4, QStringLiteral("'")), QStringLiteral("NOME"));
    EXPECT_EQ(CopiaAte(QStringLiteral("x\nab\ncd"), 3, QStringLiteral("\n")), QStringLiteral("ab"));
    EXPECT_EQ(CopiaAte(QStringLiteral("abc"), 9, QStringLiteral("\n")), QString());
}

}  // namespace
}  // namespace qarpa
