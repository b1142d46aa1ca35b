#include "ValoresDoLayout.h"
#include "export/formato/Layouts.h"
#include "export/formato/MontaRegistro.h"

#include <gtest/gtest.h>

namespace qarpa {
namespace {

struct Tabela {
    const char* nome;
    const LayoutRegistro* layout;
};

class EveryLayout : public ::testing::TestWithParam<Tabela> {};

TEST_P(EveryLayout, IsContiguousAndEndsWithAStarAt1200)
{
    const LayoutRegistro& layout = *GetParam().layout;
    ASSERT_FALSE(layout.campos.empty());
    const CampoLayout& tipo = layout.campos.front();
    EXPECT_EQ(tipo.tamanho, 3);
    EXPECT_STREQ(tipo.origem.conteudo, layout.registro);

    int posicao = 1;
    int numero = 1;
    for (const CampoLayout& campo : layout.campos) {
        EXPECT_EQ(campo.numero, numero++);
        EXPECT_EQ(campo.posicao, posicao) << "field " << campo.numero;
        EXPECT_GT(campo.tamanho, 0) << "field " << campo.numero;
        posicao += campo.tamanho;
    }
    EXPECT_EQ(posicao - 1, TamanhoRegistro);
    const CampoLayout& fim = layout.campos.back();
    EXPECT_EQ(fim.posicao, TamanhoRegistro);
    EXPECT_EQ(fim.origem.tipo, OrigemCampo::Tipo::Constante);
    EXPECT_STREQ(fim.origem.conteudo, "*");
}

// FormataCampo writes every date with eight characters whatever the width,
// and empty values fall back to zeros or blanks: a row of empty values must
// still give a full record.
TEST_P(EveryLayout, RendersAFullRecordFromEmptyValues)
{
    const LayoutRegistro& layout = *GetParam().layout;
    const QString linha = MontaRegistro(layout, ValoresVazios(layout), 3);
    EXPECT_EQ(linha.size(), TamanhoRegistro);
    EXPECT_TRUE(linha.startsWith(QLatin1String(layout.registro) + QStringLiteral("0000000003 ")));
    EXPECT_TRUE(linha.endsWith(QLatin1Char('*')));
}

INSTANTIATE_TEST_SUITE_P(
    AllTables, EveryLayout,
    ::testing::Values(Tabela{"R000_BAL201700", &Layout000_BAL201700},
                      Tabela{"R000_BAL201600", &Layout000_BAL201600},
                      Tabela{"R000_BAL201500", &Layout000_BAL201500},
                      Tabela{"R000_BAL200801", &Layout000_BAL200801},
                      Tabela{"R010", &Layout010}, Tabela{"R020", &Layout020},
                      Tabela{"R100", &Layout100}, Tabela{"R999", &Layout999}),
    [](const ::testing::TestParamInfo<Tabela>& info) { return std::string(info.param.nome); });

TEST(LayoutRegistro000, ChoosesTheGenerationByYearAndPeriod)
{
    struct Caso { int ano; const char* referencia; const LayoutRegistro* esperado; };
    for (const Caso& caso : {Caso{2019, "999", &Layout000_BAL201700},
                             Caso{2017, "901", &Layout000_BAL201700},
                             Caso{2016, "901", &Layout000_BAL201600},
                             Caso{2016, "401", &Layout000_BAL201600},
                             Caso{2015, "401", &Layout000_BAL201500},
                             Caso{2015, "999", &Layout000_BAL201500},
                             Caso{2015, "901", &Layout000_BAL200801},
                             Caso{2014, "401", &Layout000_BAL200801},
                             Caso{2008, "901", &Layout000_BAL200801}}) {
        EXPECT_EQ(&LayoutRegistro000(caso.ano, QString::fromLatin1(caso.referencia)), caso.esperado)
            << caso.ano << " " << caso.referencia;
    }
}

}  // namespace
}  // namespace qarpa
