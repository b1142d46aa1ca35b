// Annex 7 computed on fixture databases: every line of a scenario that
// holds the edge cases (intra-budget only power, null category, 3.3.91 and
// 3.3.90, cancellations, payments and cancellations after the end date,
// same organ code under two powers), the totals, the empty report, the
// validation and the entries that fall outside every line.
#include "../common/ImprimeQString.h"
#include "RestosAPagarTeste.h"
#include "common/Excecoes.h"
#include "data/firebird/Erros.h"
#include "fixtures/ExecutaSqlTeste.h"
#include "reports/calculo/PeriodoRelatorio.h"
#include "reports/calculo/RREO07.h"

#include <gtest/gtest.h>

namespace qarpa {
namespace {

// One expected report line. Amounts are decimal strings with two places, compared against
// Formata(2) of the computed values.
struct LinhaEsperada {
    int grupo, ordem;
    const char* poder;
    const char* orgao;
    const char* nome;
    std::array<const char*, QuantidadeColunasRREO07> valores;
};

// RP_ANT RP_EXER RP_CANC RP_PAGO RP_APAGAR | RPN_ANT RPN_EXER RPN_CANC RPN_PAGO RPN_APAGAR
const std::array<const char*, 10> Zeros = {"0.00", "0.00", "0.00", "0.00", "0.00",
                                            "0.00", "0.00", "0.00", "0.00", "0.00"};

const LinhaEsperada Esperadas[] = {
    {1, 1, "01", "01", "PODER LEGISLATIVO(exceto Intra-Orçam.)-(I)", Zeros},
    {2, 1, "01", "0101", "  CÂMARA MUNICIPAL", Zeros},
    {1, 1, "02", "02", "PODER EXECUTIVO(exceto Intra-Orçam.)-(I)",
     {"1000.00", "2000.00", "0.00", "400.00", "2600.00", "0.00", "500.00", "-150.00", "0.00", "350.00"}},
    {2, 1, "02", "0201", "  GABINETE DO PREFEITO",
     {"1000.00", "2000.00", "0.00", "400.00", "2600.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    {2, 1, "02", "0202", "  SECRETARIA MUNICIPAL DE EDUCAÇÃO",
     {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "500.00", "-150.00", "0.00", "350.00"}},
    {9, 9, "99", "01", "PODER LEGISLATIVO(Intra-Orçam.)-(II)",
     {"0.00", "2500.00", "0.00", "1000.00", "1500.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    {9, 9, "99", "02", "PODER EXECUTIVO(Intra-Orçam.)-(II)", Zeros},
    {0, 1, "00", "", "RESTOS A PAGAR (EXCETO INTRA-ORÇAMENTÁRIOS) (I)",
     {"1000.00", "2000.00", "0.00", "400.00", "2600.00", "0.00", "500.00", "-150.00", "0.00", "350.00"}},
    {0, 9, "00", "", "RESTOS A PAGAR (INTRA-ORÇAMENTÁRIOS) (II)",
     {"0.00", "2500.00", "0.00", "1000.00", "1500.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    {99, 99, "99", "", "TOTAL (III) = (I+II)",
     {"1000.00", "4500.00", "0.00", "1400.00", "4100.00", "0.00", "500.00", "-150.00", "0.00", "350.00"}},
};

void ComparaLinhas(const std::vector<LinhaRREO07>& linhas, const LinhaEsperada* esperadas, size_t quantidade) {
    // Checking the size first keeps the indexing below in range. A failed ASSERT here leaves only
    // this helper, not the calling test.
    ASSERT_EQ(linhas.size(), quantidade);
    for (size_t i = 0; i < quantidade; ++i) {
        const LinhaRREO07& linha = linhas[i];
        const LinhaEsperada& esperada = esperadas[i];
        SCOPED_TRACE(esperada.nome);
        EXPECT_EQ(linha.GRUPO, esperada.grupo);
        EXPECT_EQ(linha.ORDEM, esperada.ordem);
        EXPECT_EQ(linha.PODER, QString::fromLatin1(esperada.poder));
        EXPECT_EQ(linha.ORGAO, QString::fromLatin1(esperada.orgao));
        EXPECT_EQ(linha.NOME, QString::fromUtf8(esperada.nome));
        for (int c = 0; c < QuantidadeColunasRREO07; ++c)
            EXPECT_EQ(linha.valores[size_t(c)].Formata(2), QString::fromLatin1(esperada.valores[size_t(c)]))
                << CamposRREO07[size_t(c)];
    }
}

TEST(RREO07, EveryLineAndTotalAtTheEndOfMarch) {
    teste::RestosAPagarTeste ambiente;
    std::vector<std::pair<int, int>> progresso;
    // The year is passed as text and the end date as dd.mm.yyyy with dots. The callback records
    // every (done, total) pair.
    const CalculoRREO07 calculo = RESTOS_NRP_RP(ambiente.conexao(), "2015", "31.03.2016",
                                                [&](int feitos, int total) { progresso.emplace_back(feitos, total); });
    ComparaLinhas(calculo.linhas, Esperadas, std::size(Esperadas));
    // Seven lines and the totals: eight parts, reported from none to all.
    ASSERT_EQ(progresso.size(), 9u);
    EXPECT_EQ(progresso.front(), std::make_pair(0, 8));
    EXPECT_EQ(progresso.back(), std::make_pair(8, 8));
}

// Organ lines belong to their power, not only to their code: organ code 01
// exists under both powers; with payables under the executive power only,
// the legislative power gets no line of it.
TEST(RREO07, AnOrganCodeWithPayablesUnderOnePowerOnlyHasNoLineUnderTheOther) {
    // Each test builds its own fixture databases, so the deletions below never reach another test.
    teste::RestosAPagarTeste ambiente;
    ExecutaSqlTeste(ambiente.bancos.host, "DELETE FROM DESPAG WHERE PKEMP = 9006; DELETE FROM DESPES WHERE PKEMP = 9006; "
                                          "COMMIT;");
    const CalculoRREO07 calculo = RESTOS_NRP_RP(ambiente.conexao(), "2015", "31.03.2016");
    QStringList orgaos;
    for (const LinhaRREO07& linha : calculo.linhas)
        if (linha.GRUPO == 2) orgaos << linha.PODER + ":" + linha.ORGAO;
    EXPECT_EQ(orgaos, QStringList({"02:0201", "02:0202"}));
}

TEST(RREO07, EntriesOutsideEveryLineAreCountedWithTheirAmount) {
    teste::RestosAPagarTeste ambiente;
    const CalculoRREO07 calculo = RESTOS_NRP_RP(ambiente.conexao(), "2015", "31.03.2016");
    // 9007 (power 03 not registered) and 9008 (RPROC "X").
    EXPECT_EQ(calculo.fora.lancamentos, 2);
    // The 1000.00 is the sum over both excluded entries, not the amount of one.
    EXPECT_EQ(calculo.fora.valor.Formata(2), QStringLiteral("1000.00"));
}

TEST(RREO07, WithoutPayablesOnlyTheThreeTotalsPrintAtZero) {
    teste::RestosAPagarTeste ambiente;
    // With every payable removed, no power or organ line is produced, yet the three totals still
    // print.
    ExecutaSqlTeste(ambiente.bancos.host, "DELETE FROM DESPAG; DELETE FROM DESPES; COMMIT;");
    const CalculoRREO07 calculo = RESTOS_NRP_RP(ambiente.conexao(), "2015", "31.03.2016");
    const LinhaEsperada totais[] = {
        {0, 1, "00", "", "RESTOS A PAGAR (EXCETO INTRA-ORÇAMENTÁRIOS) (I)", Zeros},
        {0, 9, "00", "", "RESTOS A PAGAR (INTRA-ORÇAMENTÁRIOS) (II)", Zeros},
        {99, 99, "99", "", "TOTAL (III) = (I+II)", Zeros},
    };
    ComparaLinhas(calculo.linhas, totais, std::size(totais));
    EXPECT_EQ(calculo.fora.lancamentos, 0);
}

TEST(RREO07, MalformedYearOrDateNeverReachesTheStatements) {
    teste::RestosAPagarTeste ambiente;
    // The year has a letter O in place of a zero, and the date carries quotes and SQL text. Both
    // must raise ErroConversao before any statement runs.
    EXPECT_THROW(RESTOS_NRP_RP(ambiente.conexao(), "2O15", "31.03.2016"), ErroConversao);
    EXPECT_THROW(RESTOS_NRP_RP(ambiente.conexao(), "2015", "31.03.2016') OR ('1'='1"), ErroConversao);
}

TEST(RREO07, AFailedStatementRaisesTheServersMessage) {
    teste::RestosAPagarTeste ambiente;
    // Dropping the procedure makes the calculation fail on the server. The caught ErroFirebird
    // must carry the server's text naming it.
    ExecutaSqlTeste(ambiente.bancos.host, "DROP PROCEDURE CALCULA_APAGAR; COMMIT;");
    try {
        RESTOS_NRP_RP(ambiente.conexao(), "2015", "31.03.2016");
        // Reached only when the call returns normally.
        FAIL() << "no error";
    } catch (const fb::ErroFirebird& erro) {
        EXPECT_TRUE(erro.mensagem().contains("CALCULA_APAGAR")) << erro.mensagem().toStdString();
    }
}

TEST(RREO07, ValidationRefusesRegisteredPayablesWithoutTheirCodes) {
    // Each case pairs SQL applied to a fresh fixture with a fragment of the refusal expected;
    // nullptr means validation must pass.
    const std::vector<std::pair<const char*, const char*>> casos = {
        {"UPDATE DESPES SET CODLO_ANT = '0201' WHERE PKEMP = 9001;", "sem Poder e Orgão Definidos"},
        {"UPDATE DESPES SET CODLO_ANT = NULL WHERE PKEMP = 9001;", "sem Poder e Orgão Definidos"},
        {"UPDATE DESPES SET CATEC_ANT = '3.3.' WHERE PKEMP = 9003;", "sem definir a Modalidade"},
        // Cancellations and allocations off the 3211 accounts are not checked.
        {"UPDATE DESPES SET CODLO_ANT = NULL WHERE PKEMP = 9004;", nullptr},
        {"UPDATE DESDIS SET BALCO = '32120000000' WHERE FICHA = 106; "
         "UPDATE DESPES SET CATEC_ANT = NULL WHERE FICHA = 106;",
         nullptr},
    };
    {
        // The unchanged fixture passes validation. The block destroys this fixture before the
        // cases build their own.
        teste::RestosAPagarTeste ambiente;
        EXPECT_FALSE(ValidaRREO07(ambiente.conexao()));
    }
    for (const auto& [sql, mensagem] : casos) {
        SCOPED_TRACE(sql);
        teste::RestosAPagarTeste ambiente;
        // The case's statements are committed so the validation's connection sees them.
        ExecutaSqlTeste(ambiente.bancos.host, QString::fromLatin1(sql) + " COMMIT;");
        const std::optional<QString> recusa = ValidaRREO07(ambiente.conexao());
        if (!mensagem) {
            EXPECT_FALSE(recusa);
            continue;
        }
        ASSERT_TRUE(recusa);
        // The refusal starts with a fixed prefix that uses a carriage return as its line break.
        EXPECT_TRUE(recusa->startsWith(QString::fromUtf8("Operação Cancelada!\rExistem Registros de Restos a Pagar ")));
        EXPECT_TRUE(recusa->contains(QString::fromUtf8(mensagem)));
    }
}

TEST(PeriodoRelatorio, FirstAndLastDayWithDots) {
    // Each case gives the from month, to month and year, followed by the expected first day of the
    // from month and last day of the to month. The 2024 and 2023 February cases show the leap-year
    // end, 29 against 28.
    const std::vector<std::tuple<const char*, const char*, const char*, const char*, const char*>> casos = {
        {"02", "02", "2024", "01.02.2024", "29.02.2024"},
        {"02", "02", "2023", "01.02.2023", "28.02.2023"},
        {"01", "04", "2016", "01.01.2016", "30.04.2016"},
        {"12", "01", "2024", "01.12.2024", "31.01.2024"},  // passed on unchanged
    };
    for (const auto& [de, ate, ano, dt1, dt2] : casos) {
        const PeriodoRelatorio periodo = CalculaPeriodo(de, ate, ano);
        EXPECT_EQ(periodo.DT1, QString::fromLatin1(dt1));
        EXPECT_EQ(periodo.DT2, QString::fromLatin1(dt2));
    }
    // Only the separators change, from dots to slashes.
    EXPECT_EQ(DataComBarras("29.02.2024"), QStringLiteral("29/02/2024"));
}

}  // namespace
}  // namespace qarpa
