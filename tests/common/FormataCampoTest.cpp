#include "common/Excecoes.h"
#include "common/Funcoes.h"

#include "ImprimeQString.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qarpa {
namespace {

struct CasoCampo {
    const char* tipo;
    const char* valor;
    int tamanho;
    const char* esperado;
};

void PrintTo(const CasoCampo& caso, std::ostream* saida) {
    *saida << caso.tipo << " '" << caso.valor << "' " << caso.tamanho;
}

class FormataCampoCaso : public testing::TestWithParam<CasoCampo> {};

TEST_P(FormataCampoCaso, RendersTheField) {
    const CasoCampo& caso = GetParam();
    const QString resultado =
        FormataCampo(QString::fromUtf8(caso.tipo), QString::fromUtf8(caso.valor), caso.tamanho);
    EXPECT_EQ(resultado, QString::fromUtf8(caso.esperado));
}

INSTANTIATE_TEST_SUITE_P(Digitos, FormataCampoCaso, testing::Values(
    CasoCampo{"I", "", 10, "0000000000"},
    CasoCampo{"I", "   ", 3, "000"},
    CasoCampo{"I", "123.456.789-01", 11, "12345678901"},
    CasoCampo{"I", "ABC", 3, "000"},
    CasoCampo{"I", "1234567", 4, "1234"},  // the leftmost digits stay
    CasoCampo{"i", " 42 ", 5, "00042"},
    CasoCampo{"I", "٣4", 3, "004"}));      // only ASCII digits count

INSTANTIATE_TEST_SUITE_P(Texto, FormataCampoCaso, testing::Values(
    CasoCampo{"S", "", 5, "     "},
    CasoCampo{"S", " ab", 5, " ab  "},
    CasoCampo{"S", "abcdef", 3, "abc"},
    CasoCampo{"s", "MiXto", 5, "MiXto"},
    CasoCampo{"S", "Ação", 6, "Ação  "},   // widths count characters, not bytes
    CasoCampo{"S", "ÇÃOÉÍ", 3, "ÇÃO"},
    CasoCampo{"S", "abc", 0, ""},
    // Control characters never reach the file: a TAB parts words as a blank
    // does, the others go before the cut, so the field stays full.
    CasoCampo{"S", "a\tb", 5, "a b  "},
    CasoCampo{"S", "\x01\x02\x1F\x7F" "abcd", 3, "abc"},
    CasoCampo{"S", "a\r\nb\x1B[2Jc", 6, "ab[2Jc"}));

TEST(FormataCampo, TextDropsTheNulCharacterToo) {
    EXPECT_EQ(FormataCampo(QStringLiteral("S"), QString::fromLatin1("a\0b\0c", 5), 3), QStringLiteral("abc"));
}

INSTANTIATE_TEST_SUITE_P(Valor, FormataCampoCaso, testing::Values(
    CasoCampo{"V", "1234,5", 15, "000000000123450"},
    CasoCampo{"V", "1234.5", 15, "000000000123450"},
    CasoCampo{"V", "-7", 15, "000000000000700"},  // the sign is dropped
    CasoCampo{"V", "", 15, "000000000000000"},
    CasoCampo{"V", "   ", 4, "0000"},
    // cut to "1234," before the separators go
    CasoCampo{"V", "1234,5", 5, "01234"},
    // "-1234,50" cut to "-1234" keeps only the integer digits
    CasoCampo{"v", "-1234,5", 5, "01234"},
    CasoCampo{"V", "0.005", 15, "000000000000001"},
    CasoCampo{"V", "-0.005", 15, "000000000000001"},
    CasoCampo{"V", "0.004", 3, "000"},
    CasoCampo{"V", "1234567890123456.78", 20, "00123456789012345678"}));

INSTANTIATE_TEST_SUITE_P(Data, FormataCampoCaso, testing::Values(
    CasoCampo{"D", "", 8, "00000000"},
    CasoCampo{"d", "31/12/2016", 8, "31122016"},
    CasoCampo{"D", "5/1/2017", 8, "05012017"},
    CasoCampo{"D", "29/02/2016", 3, "29022016"},  // the width does not apply
    CasoCampo{"D", " 01/02/2017 ", 0, "01022017"}));

TEST(FormataCampo, RejectsANonDateUnderD) {
    for (const char* valor : {" ", "31/02/2017", "29/02/2017", "abc", "01/13/2017", "00/01/2017",
                              "1/1/17", "01-01-2017", "01/01/2017x", "001/01/2017", "01/01/0000"}) {
        try {
            FormataCampo(QStringLiteral("D"), QString::fromUtf8(valor), 8);
            ADD_FAILURE() << "accepted '" << valor << "'";
        } catch (const ErroConversao& erro) {
            EXPECT_TRUE(erro.mensagem().contains(
                QStringLiteral("'%1' is not a valid date").arg(QString::fromUtf8(valor))))
                << erro.what();
        }
    }
}

TEST(FormataCampo, RejectsANonNumberUnderV) {
    for (const char* valor : {"abc", "1.234,56", "12-3"}) {
        try {
            FormataCampo(QStringLiteral("V"), QString::fromUtf8(valor), 15);
            ADD_FAILURE() << "accepted '" << valor << "'";
        } catch (const ErroConversao& erro) {
            EXPECT_TRUE(erro.mensagem().contains(QStringLiteral(
                "'%1' is not a valid floating point value").arg(QString::fromUtf8(valor))))
                << erro.what();
        }
    }
}

TEST(FormataCampo, RefusesAnUnknownKind) {
    EXPECT_THROW(FormataCampo(QStringLiteral("X"), QStringLiteral("1"), 3), std::invalid_argument);
    EXPECT_THROW(FormataCampo(QString(), QStringLiteral("1"), 3), std::invalid_argument);
}

}  // namespace
}  // namespace qarpa
