#include "ValoresDoLayout.h"
#include "common/Excecoes.h"
#include "export/formato/ErroLayout.h"
#include "export/formato/Layouts.h"
#include "export/formato/MontaRegistro.h"

#include <gtest/gtest.h>

#include <array>

namespace qarpa {
namespace {

QString Brancos(int quantidade) { return QString(quantidade, QLatin1Char(' ')); }

struct Geracao {
    const char* versao;
    const LayoutRegistro* layout;
    const char* municipio;  // the code 1234567 cut to the generation's width
};

class Record000 : public ::testing::TestWithParam<Geracao> {};

TEST_P(Record000, RendersTheKnownRow)
{
    const Geracao& geracao = GetParam();
    const ValoresRegistro valores{
        {QStringLiteral("MEXER"), QStringLiteral("2015")},
        {QStringLiteral("COD_MUNIC"), QStringLiteral("1234567")},
        {QStringLiteral("TIPO_ENTIDADE"), QStringLiteral("2")},
        {QStringLiteral("REFERENCIA"), QStringLiteral("998")},
        {QStringLiteral("DATA_GERACAO"), QStringLiteral("05/01/2016")},
        {QStringLiteral("DECLARACAO"), QStringLiteral("AB-12.345")},
    };
    const QString municipio = QLatin1String(geracao.municipio);
    const QString esperado = QStringLiteral("0000000000001 2015") + municipio + QStringLiteral("2 ") +
                             QLatin1String(geracao.versao) + QStringLiteral("99805012016") +
                             QStringLiteral("00000000000000012345") +
                             Brancos(1136 - (municipio.size() - 3)) + QStringLiteral("*");

    const QString linha = MontaRegistro(*geracao.layout, valores, 1);

    EXPECT_EQ(linha, esperado);
    // Fields after the municipality code move with its width.
    const int d = static_cast<int>(municipio.size()) - 3;
    EXPECT_EQ(linha.mid(18, municipio.size()), municipio);
    EXPECT_EQ(linha.mid(21 + d, 1), QStringLiteral("2"));
    EXPECT_EQ(linha.mid(23 + d, 9), QLatin1String(geracao.versao));
    EXPECT_EQ(linha.mid(32 + d, 3), QStringLiteral("998"));
    EXPECT_EQ(linha.mid(35 + d, 8), QStringLiteral("05012016"));
    EXPECT_EQ(linha.mid(43 + d, 20), QStringLiteral("00000000000000012345"));
}

INSTANTIATE_TEST_SUITE_P(
    AllGenerations, Record000,
    ::testing::Values(Geracao{"BAL201700", &Layout000_BAL201700, "123456"},
                      Geracao{"BAL201600", &Layout000_BAL201600, "123456"},
                      Geracao{"BAL201500", &Layout000_BAL201500, "123456"},
                      Geracao{"BAL200801", &Layout000_BAL200801, "123"}),
    [](const ::testing::TestParamInfo<Geracao>& info) { return std::string(info.param.versao); });

TEST(Record999, CarriesTheLineCount)
{
    EXPECT_EQ(MontaRegistro(Layout999, {}, 2),
              QStringLiteral("9990000000002") + Brancos(1186) + QStringLiteral("*"));
}

TEST(Record010, WritesTheStoredTypeAndAccentedTextUnchanged)
{
    ValoresRegistro valores = ValoresVazios(Layout010);
    valores[QStringLiteral("TIPO")] = QStringLiteral("2");
    valores[QStringLiteral("NOME")] = QStringLiteral("João Conceição");
    valores[QStringLiteral("CPF")] = QStringLiteral("123.456.789-01");

    const QString linha = MontaRegistro(Layout010, valores, 4);

    EXPECT_EQ(linha.size(), TamanhoRegistro);
    EXPECT_EQ(linha.mid(25, 11), QStringLiteral("12345678901"));
    EXPECT_EQ(linha.mid(52, 1), QStringLiteral("2"));
    EXPECT_EQ(linha.mid(53, 50), QStringLiteral("João Conceição") + Brancos(36));
}

// Record type, a blank field and a closing text: enough to break one rule.
constexpr std::array<CampoLayout, 3> TresCampos(const char* tipo, int posicao, int tamanho,
                                                int posicaoFim, const char* fim)
{
    return {{
        {1, 1, 3, TipoCampoLayout::Fixo, TipoRegistro(tipo)},
        {2, posicao, tamanho, TipoCampoLayout::S, Constante("", "BRANCOS")},
        {3, posicaoFim, 1, TipoCampoLayout::Fixo, Constante(fim, "FIM_REGISTRO")},
    }};
}

// A field's rendered width is what the layout promises; the "as stored" kind
// and fixed texts are the ones that can break it.
TEST(MontaRegistro, RaisesNamingRecordFieldAndLine)
{
    constexpr auto comLacuna = TresCampos("XYZ", 5, 1196, 1200, "*");
    constexpr auto curto = TresCampos("XYZ", 4, 1195, 1199, "*");
    constexpr auto semEstrela = TresCampos("XYZ", 4, 1196, 1200, "#");
    constexpr auto fixoLongo = TresCampos("XYZW", 4, 1196, 1200, "*");
    ValoresRegistro tipoLongo = ValoresVazios(Layout010);
    tipoLongo[QStringLiteral("TIPO")] = QStringLiteral("12");
    ValoresRegistro semNome = ValoresVazios(Layout010);
    semNome.remove(QStringLiteral("NOME"));

    struct Caso {
        LayoutRegistro layout;
        ValoresRegistro valores;
        const char* registro;
        int campo;
    };
    for (const Caso& caso : {Caso{{"XYZ", comLacuna}, {}, "XYZ", 2},
                             Caso{{"XYZ", curto}, {}, "XYZ", 3},
                             Caso{{"XYZ", semEstrela}, {}, "XYZ", 3},
                             Caso{{"XYZ", fixoLongo}, {}, "XYZ", 1},
                             Caso{Layout010, tipoLongo, "010", 9},
                             Caso{Layout010, semNome, "010", 10}}) {
        try {
            MontaRegistro(caso.layout, caso.valores, 57);
            ADD_FAILURE() << "no error for field " << caso.campo;
        } catch (const ErroLayout& erro) {
            const QString mensagem = erro.mensagem();
            EXPECT_TRUE(mensagem.contains(QStringLiteral("registro %1 ").arg(QLatin1String(caso.registro))))
                << mensagem.toStdString();
            EXPECT_TRUE(mensagem.contains(QStringLiteral("campo %1 ").arg(caso.campo))) << mensagem.toStdString();
            EXPECT_TRUE(mensagem.contains(QStringLiteral("linha 57"))) << mensagem.toStdString();
        }
    }
}

TEST(MontaRegistro, LetsConversionErrorsThrough)
{
    ValoresRegistro valores = ValoresVazios(Layout100);
    valores[QStringLiteral("DATA_LANCAMENTO")] = QStringLiteral("31/02/2017");
    EXPECT_THROW(MontaRegistro(Layout100, valores, 1), ErroConversao);
}

}  // namespace
}  // namespace qarpa
