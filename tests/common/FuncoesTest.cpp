#include "common/Funcoes.h"

#include "ImprimeQString.h"

#include <gtest/gtest.h>

namespace qarpa {
namespace {

TEST(TiraEnter, RemovesEveryCrAndLf) {
    EXPECT_EQ(TiraEnter(QStringLiteral("a\r\nb\rc\nd\te")), QStringLiteral("abcd\te"));
    EXPECT_EQ(TiraEnter(QStringLiteral("\r\n")), QString());
}

TEST(SoNumero, KeepsOnlyAsciiDigitsInOrder) {
    EXPECT_EQ(SoNumero(QStringLiteral("123.456.789-01")), QStringLiteral("12345678901"));
    EXPECT_EQ(SoNumero(QStringLiteral("ABC")), QString());
    EXPECT_EQ(SoNumero(QString::fromUtf8("1²٣4")), QStringLiteral("14"));
}

TEST(ZeroEsquerda, PadsDigitsAndKeepsTheRightmost) {
    EXPECT_EQ(ZeroEsquerda(QStringLiteral("12-3"), 6), QStringLiteral("000123"));
    EXPECT_EQ(ZeroEsquerda(QStringLiteral("1234567"), 4), QStringLiteral("4567"));
    EXPECT_EQ(ZeroEsquerda(QStringLiteral("1234"), 4), QStringLiteral("1234"));
    EXPECT_EQ(ZeroEsquerda(QStringLiteral("abc"), 3), QStringLiteral("000"));
    EXPECT_EQ(ZeroEsquerda(QStringLiteral("7"), 255), QString(254, QLatin1Char('0')) + QLatin1Char('7'));
}

TEST(EhNumero, OnlyOneAsciiDigit) {
    for (const char* sim : {"0", "5", "9"}) EXPECT_TRUE(EhNumero(QString::fromUtf8(sim))) << sim;
    for (const char* nao : {"", "a", "-", "12", "٣", " "})
        EXPECT_FALSE(EhNumero(QString::fromUtf8(nao))) << nao;
}

TEST(Replica, RepeatsOrGivesNothing) {
    EXPECT_EQ(Replica(3, QLatin1Char('0')), QStringLiteral("000"));
    EXPECT_EQ(Replica(0, QLatin1Char('0')), QString());
    EXPECT_EQ(Replica(-2, QLatin1Char('0')), QString());
}

TEST(Direita, LastCharactersOrTheWholeText) {
    EXPECT_EQ(Direita(QStringLiteral("abcdef"), 2), QStringLiteral("ef"));
    EXPECT_EQ(Direita(QStringLiteral("abc"), 5), QStringLiteral("abc"));
    EXPECT_EQ(Direita(QString::fromUtf8("ãéí"), 2), QString::fromUtf8("éí"));
    EXPECT_EQ(Direita(QStringLiteral("abc"), 0), QString());
    EXPECT_EQ(Direita(QStringLiteral("abc"), -1), QString());
}

}  // namespace
}  // namespace qarpa
