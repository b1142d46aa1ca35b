#include "common/Decimal.h"
#include "common/Excecoes.h"

#include "ImprimeQString.h"

#include <gtest/gtest.h>

namespace qarpa {
namespace {

struct CasoConversao {
    const char* texto;
    const char* comDuasCasas;
    const char* comQuatroCasas;
};

void PrintTo(const CasoConversao& caso, std::ostream* saida) { *saida << "'" << caso.texto << "'"; }

class DecimalConverte : public testing::TestWithParam<CasoConversao> {};

TEST_P(DecimalConverte, ReadsExactlyAndRoundsHalfAwayFromZero) {
    const CasoConversao& caso = GetParam();
    const Decimal valor = Decimal::Converte(QString::fromUtf8(caso.texto));
    EXPECT_EQ(valor.Formata(2).toStdString(), caso.comDuasCasas) << caso.texto;
    EXPECT_EQ(valor.Formata(4).toStdString(), caso.comQuatroCasas) << caso.texto;
}

INSTANTIATE_TEST_SUITE_P(Casos, DecimalConverte, testing::Values(
    CasoConversao{"1234,5", "1234.50", "1234.5000"},
    CasoConversao{"1234.5", "1234.50", "1234.5000"},
    CasoConversao{"-7", "-7.00", "-7.0000"},
    CasoConversao{"+7", "7.00", "7.0000"},
    CasoConversao{"  42  ", "42.00", "42.0000"},
    CasoConversao{",5", "0.50", "0.5000"},
    CasoConversao{"5.", "5.00", "5.0000"},
    CasoConversao{"000012,3", "12.30", "12.3000"},
    // exact at sixteen integer digits, where a double would already be off
    CasoConversao{"1234567890123456.78", "1234567890123456.78", "1234567890123456.7800"},
    CasoConversao{"-9999999999999999.99", "-9999999999999999.99", "-9999999999999999.9900"},
    // half away from zero, both when formatting and when reading a fifth decimal
    CasoConversao{"0.005", "0.01", "0.0050"},
    CasoConversao{"-0.005", "-0.01", "-0.0050"},
    CasoConversao{"2.675", "2.68", "2.6750"},
    CasoConversao{"0.00049999", "0.00", "0.0005"},
    CasoConversao{"0.00005", "0.00", "0.0001"},
    CasoConversao{"-0.00005", "0.00", "-0.0001"},
    CasoConversao{"0.00004999", "0.00", "0.0000"},
    CasoConversao{"1.99999", "2.00", "2.0000"},
    // a negative that rounds to zero shows no sign
    CasoConversao{"-0.004", "0.00", "-0.0040"},
    CasoConversao{"-0", "0.00", "0.0000"}));

TEST(Decimal, RejectsTextThatIsNotOneDecimalNumber) {
    for (const char* texto : {"", " ", "-", "+", ",", "abc", "12a", "1.234,56", "1,234.56",
                              "1.234.567", "1,2,3", "--5", "+-5", "- 5", "1 234", "1e3", "0x10",
                              "\xd9\xa3", "1234567890123456789012345678901"}) {
        const QString valor = QString::fromUtf8(texto);
        try {
            Decimal::Converte(valor);
            ADD_FAILURE() << "accepted '" << texto << "'";
        } catch (const ErroConversao& erro) {
            EXPECT_EQ(erro.mensagem(),
                      QStringLiteral("'%1' is not a valid floating point value").arg(valor));
        }
    }
}

TEST(Decimal, AcceptsThirtyIntegerDigits) {
    const QString trinta = QStringLiteral("123456789012345678901234567890");
    EXPECT_EQ(Decimal::Converte(trinta).Formata(0), trinta);
    EXPECT_EQ(Decimal::Converte(QStringLiteral("-") + trinta).Formata(0), QStringLiteral("-") + trinta);
}

TEST(Decimal, FormatsWithFewerDecimalsAndAnySeparator) {
    const Decimal valor = Decimal::Converte(QStringLiteral("-1234.5678"));
    EXPECT_EQ(valor.Formata(0), QStringLiteral("-1235"));
    EXPECT_EQ(valor.Formata(1), QStringLiteral("-1234.6"));
    EXPECT_EQ(valor.Formata(3, QLatin1Char(',')), QStringLiteral("-1234,568"));
    EXPECT_EQ(Decimal().Formata(2), QStringLiteral("0.00"));
}

TEST(Decimal, FromScaledIntegerOfAnyScale) {
    EXPECT_EQ(Decimal::DeEscalado(123456, 2), Decimal::Converte(QStringLiteral("1234.56")));
    EXPECT_EQ(Decimal::DeEscalado(-5, 0), Decimal::Converte(QStringLiteral("-5")));
    EXPECT_EQ(Decimal::DeEscalado(9223372036854775807, 2).Formata(2),
              QStringLiteral("92233720368547758.07"));
    // more than four decimals round half away from zero
    EXPECT_EQ(Decimal::DeEscalado(123455, 5).Formata(4), QStringLiteral("1.2346"));
    EXPECT_EQ(Decimal::DeEscalado(-123455, 5).Formata(4), QStringLiteral("-1.2346"));
    EXPECT_EQ(Decimal::DeEscalado(123454, 5).Formata(4), QStringLiteral("1.2345"));
}

TEST(Decimal, AddsSubtractsAndComparesExactly) {
    // ten times 0.1 is exactly 1, unlike in binary floating point
    Decimal soma;
    for (int i = 0; i < 10; ++i) soma += Decimal::Converte(QStringLiteral("0,1"));
    EXPECT_EQ(soma, Decimal::Converte(QStringLiteral("1")));

    const Decimal grande = Decimal::Converte(QStringLiteral("1234567890123456.78"));
    const Decimal centavo = Decimal::Converte(QStringLiteral("0.01"));
    EXPECT_EQ((grande + centavo).Formata(2), QStringLiteral("1234567890123456.79"));
    EXPECT_EQ((centavo - grande).Formata(2), QStringLiteral("-1234567890123456.77"));
    EXPECT_LT(centavo - grande, Decimal());
    EXPECT_GT(grande, centavo);
    EXPECT_EQ(-centavo, Decimal::Converte(QStringLiteral("-0.01")));
    EXPECT_TRUE((grande - grande).EhZero());
    EXPECT_FALSE(centavo.EhZero());
    EXPECT_TRUE(Decimal::Converte(QStringLiteral("0.00004")).EhZero());
}

}  // namespace
}  // namespace qarpa
