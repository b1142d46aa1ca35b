#include "common/Excecoes.h"
#include "common/Funcoes.h"

#include "ImprimeQString.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qarpa {
namespace {

TEST(ConverteData, ReadsOneOrTwoDigitDayAndMonth) {
    EXPECT_EQ(ConverteData(QStringLiteral("5/1/2017")), QDate(2017, 1, 5));
    EXPECT_EQ(ConverteData(QStringLiteral("05/01/2017")), QDate(2017, 1, 5));
    EXPECT_EQ(ConverteData(QStringLiteral("29/02/2000")), QDate(2000, 2, 29));
    EXPECT_THROW(ConverteData(QStringLiteral("29/02/1900")), ErroConversao);
    EXPECT_THROW(ConverteData(QStringLiteral("31/04/2017")), ErroConversao);
    EXPECT_THROW(ConverteData(QString()), ErroConversao);
}

TEST(UltimoDia, GivesTheLastDayOfEachMonth) {
    struct Caso { const char* mes; const char* ano; const char* dia; };
    for (const Caso& caso : {Caso{"1", "2017", "31"}, Caso{"01", "2017", "31"},
                             Caso{"12", "2017", "31"}, Caso{"4", "2017", "30"},
                             Caso{"11", "2017", "30"}, Caso{"2", "2016", "29"},
                             Caso{"02", "1900", "28"}, Caso{"02", "2000", "29"},
                             Caso{"2", "2017", "28"}, Caso{"13", "2017", ""},
                             Caso{"0", "2017", ""}}) {
        EXPECT_EQ(UltimoDia(QString::fromUtf8(caso.mes), QString::fromUtf8(caso.ano)),
                  QString::fromUtf8(caso.dia)) << caso.mes << "/" << caso.ano;
    }
}

TEST(UltimoDia, RejectsANonNumericYear) {
    try {
        UltimoDia(QStringLiteral("02"), QStringLiteral("20x6"));
        ADD_FAILURE() << "accepted the year";
    } catch (const ErroConversao& erro) {
        EXPECT_EQ(erro.mensagem(), QStringLiteral("'20x6' is not a valid integer value"));
    }
}

TEST(DiasMes, CountsTheDaysOfTheMonth) {
    EXPECT_EQ(DiasMes(12, 2017), 31);
    EXPECT_EQ(DiasMes(2, 2016), 29);
    EXPECT_EQ(DiasMes(2, 1900), 28);
    EXPECT_EQ(DiasMes(2, 2000), 29);
    EXPECT_EQ(DiasMes(9, 2017), 30);
    EXPECT_THROW(DiasMes(13, 2017), std::out_of_range);
    EXPECT_THROW(DiasMes(0, 2017), std::out_of_range);
}

TEST(NomeMes, AbbreviatesTheMonth) {
    EXPECT_EQ(NomeMes(QStringLiteral("1")), QStringLiteral("Jan"));
    EXPECT_EQ(NomeMes(QStringLiteral("02")), QStringLiteral("Fev"));
    EXPECT_EQ(NomeMes(QStringLiteral("9")), QStringLiteral("Set"));
    EXPECT_EQ(NomeMes(QStringLiteral("12")), QStringLiteral("Dez"));
    EXPECT_THROW(NomeMes(QStringLiteral("13")), std::out_of_range);
    EXPECT_THROW(NomeMes(QStringLiteral("0")), std::out_of_range);
}

TEST(NomeMes, RejectsANonNumericMonth) {
    for (const char* mes : {"x", "", "1a", "1,5"}) {
        try {
            NomeMes(QString::fromUtf8(mes));
            ADD_FAILURE() << "accepted '" << mes << "'";
        } catch (const ErroConversao& erro) {
            EXPECT_EQ(erro.mensagem(),
                      QStringLiteral("'%1' is not a valid integer value").arg(QString::fromUtf8(mes)));
        }
    }
}

}  // namespace
}  // namespace qarpa
