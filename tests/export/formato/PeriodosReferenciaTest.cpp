// The reference periods: dates, entry filter, file name and the period whose
// sequence a file continues.
#include "common/Excecoes.h"
#include "export/formato/PeriodosReferencia.h"

#include <gtest/gtest.h>

namespace qarpa {
namespace {

struct CasoPeriodo {
    const char* codigo;
    int entidade;
    const char* inicio;
    const char* fim;
    const char* filtro;
    const char* arquivo;
    const char* anterior;
};

void PrintTo(const CasoPeriodo& caso, std::ostream* saida) { *saida << caso.codigo << "/" << caso.entidade; }

class PeriodosReferencia : public ::testing::TestWithParam<CasoPeriodo> {};

TEST_P(PeriodosReferencia, GivesDatesFilterFileAndPreviousPeriod) {
    const CasoPeriodo& caso = GetParam();
    const PeriodoReferencia p = DefinePeriodo(caso.codigo, "2016", caso.entidade);
    EXPECT_EQ(p.Inicio, caso.inicio);
    EXPECT_EQ(p.Fim, caso.fim);
    EXPECT_EQ(p.Filtro, caso.filtro);
    EXPECT_EQ(p.nomeArquivo, caso.arquivo);
    EXPECT_EQ(p.anterior, caso.anterior);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, PeriodosReferencia,
    ::testing::Values(
        CasoPeriodo{"401", 0, "01.01.2016", "30.04.2016",
                    "AND A.DATAE >= '01.01.2016' AND A.DATAE <= '30.04.2016'  AND A.IE < 30 ", "1QUADRIMESTRE.TXT",
                    "901"},
        CasoPeriodo{"401", 12, "01.01.2016", "30.04.2016",
                    "AND A.DATAE >= '01.01.2016' AND A.DATAE <= '30.04.2016'  AND A.IE < 30  AND A.UG = '12' ",
                    "1QUADRIMESTRE.TXT", "901"},
        CasoPeriodo{"402", 0, "01.05.2016", "31.08.2016",
                    "AND A.DATAE >= '01.05.2016' AND A.DATAE <= '31.08.2016' AND A.IE < 30", "2QUADRIMESTRE.TXT", "401"},
        CasoPeriodo{"403", 3, "01.09.2016", "31.12.2016",
                    "AND A.DATAE >= '01.09.2016' AND A.DATAE <= '31.12.2016' AND A.IE < 30 AND A.UG = '3' ",
                    "3QUADRIMESTRE.TXT", "402"},
        CasoPeriodo{"999", 0, "01.01.2016", "31.12.2016", "AND A.DATAE >= '01.01.2016' AND A.DATAE <= '31.12.2016' ",
                    "BALANCOGERAL.TXT", ""},
        CasoPeriodo{"901", 0, "", "", " AND A.IE = 2", "LOA.TXT", ""},
        CasoPeriodo{"901", 2, "", "", " AND A.UG = '2'  AND A.IE = 2", "LOA.TXT", ""}));

TEST(PeriodosReferenciaInvalidos, UnknownCodeOrYearThatIsNotFourDigitsRaise) {
    EXPECT_THROW(DefinePeriodo("", "2016", 0), ErroConversao);
    EXPECT_THROW(DefinePeriodo("998", "2016", 0), ErroConversao);
    EXPECT_THROW(DefinePeriodo("401", "2016' OR '1'='1", 0), ErroConversao);
    EXPECT_THROW(DefinePeriodo("401", "", 0), ErroConversao);
}

TEST(PeriodosReferenciaInvalidos, CodeIsTheFirstThreeCharactersOfTheItem) {
    EXPECT_EQ(CodigoReferencia(QString::fromUtf8("402 - 2º QUADRIMESTRE")), "402");
    EXPECT_EQ(CodigoReferencia(""), "");
    for (const QString& item : ItensReferencia()) EXPECT_EQ(ItemReferencia(CodigoReferencia(item)), item);
    EXPECT_EQ(ItemReferencia("901"), "901 - LOA");
    EXPECT_EQ(ItemReferencia("40"), "");
}

}  // namespace
}  // namespace qarpa
