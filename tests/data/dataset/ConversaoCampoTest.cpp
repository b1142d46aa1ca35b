/*
 * Checks field value conversion: typed text is normalized to the stored form, invalid text raises
 * ErroConversao with the data layer's message, stored values are shown for display and compared by
 * type, and Dataset::setValor runs values through the same conversion.
 */
#include "Amostra.h"

#include "common/Excecoes.h"
#include "data/dataset/ConversaoCampo.h"

#include <gtest/gtest.h>

namespace qarpa {
namespace {

struct CasoConversao {
    TipoCampo tipo;
    const char* entrada;
    // A null here means the stored value is NULL, not an empty string.
    const char* armazenado;  // nullptr: NULL
};

TEST(ConversaoCampo, NormalizaOTextoDigitado)
{
    // Decimals take a comma or a dot and lose leading zeros, so "0012.50" becomes "12.50" and
    // "-0,00" becomes "0.00". Dates accept /, ISO and dotted forms. An empty integer becomes NULL,
    // but empty text stays "".
    const CasoConversao casos[] = {
        {TipoCampo::Inteiro, " 42 ", "42"},
        {TipoCampo::Inteiro, "-7", "-7"},
        {TipoCampo::Inteiro, "", nullptr},
        {TipoCampo::Decimal, "1234,5", "1234.5"},
        {TipoCampo::Decimal, "0012.50", "12.50"},
        {TipoCampo::Decimal, "-0,00", "0.00"},
        {TipoCampo::Decimal, ",5", "0.5"},
        {TipoCampo::Flutuante, "2,25", "2.25"},
        {TipoCampo::Data, "5/1/2017", "05/01/2017"},
        {TipoCampo::Data, "2017-01-05", "05/01/2017"},
        {TipoCampo::Data, "05.01.2017", "05/01/2017"},
        {TipoCampo::DataHora, "05/01/2017 8:30", "05/01/2017 08:30:00"},
        {TipoCampo::DataHora, "05/01/2017", "05/01/2017 00:00:00"},
        {TipoCampo::Hora, "8:05:09", "08:05:09"},
        {TipoCampo::Booleano, "t", "True"},
        {TipoCampo::Texto, "", ""},
        {TipoCampo::Texto, " abcdef", " abc"},
    };
    for (const auto& caso : casos) {
        // Size 4 applies to every case. It only cuts text, so " abcdef" keeps its leading blank
        // and becomes " abc".
        const DefCampo campo{QStringLiteral("C"), caso.tipo, 4};
        const Valor esperado = caso.armazenado ? Valor(QString::fromUtf8(caso.armazenado)) : std::nullopt;
        EXPECT_EQ(NormalizaValor(campo, QString::fromUtf8(caso.entrada)), esperado) << caso.entrada;
    }
    // A null input stays null.
    EXPECT_EQ(NormalizaValor({QStringLiteral("C"), TipoCampo::Texto}, std::nullopt), std::nullopt);
}

TEST(ConversaoCampo, TextoInvalidoDaAMensagemDaCamadaDeDados)
{
    const std::pair<TipoCampo, const char*> casos[] = {
        {TipoCampo::Inteiro, "'abc' is not a valid integer value"},
        {TipoCampo::Decimal, "'abc' is not a valid floating point value"},
        {TipoCampo::Flutuante, "'abc' is not a valid floating point value"},
        {TipoCampo::Data, "'abc' is not a valid date"},
        {TipoCampo::DataHora, "'abc' is not a valid date and time"},
        {TipoCampo::Hora, "'abc' is not a valid time"},
        {TipoCampo::Booleano, "'abc' is not a valid boolean value"},
    };
    for (const auto& [tipo, mensagem] : casos) {
        try {
            NormalizaValor({QStringLiteral("C"), tipo}, QStringLiteral("abc"));
            ADD_FAILURE() << mensagem;
        } catch (const ErroConversao& erro) {
            EXPECT_EQ(erro.mensagem(), QString::fromUtf8(mensagem));
        }
    }
    // A date that does not exist (31/02) and a decimal with a thousands separator are both
    // refused.
    EXPECT_THROW(NormalizaValor({QStringLiteral("C"), TipoCampo::Data}, QStringLiteral("31/02/2017")), ErroConversao);
    EXPECT_THROW(NormalizaValor({QStringLiteral("C"), TipoCampo::Decimal}, QStringLiteral("1.234,5")), ErroConversao);
}

TEST(ConversaoCampo, ExibicaoEOrdem)
{
    // Decimals are shown with a comma, and a date-time at midnight is shown as the date alone.
    EXPECT_EQ(TextoExibicao(TipoCampo::Decimal, QStringLiteral("1234.50")), QStringLiteral("1234,50"));
    EXPECT_EQ(TextoExibicao(TipoCampo::DataHora, QStringLiteral("05/01/2017 00:00:00")), QStringLiteral("05/01/2017"));
    EXPECT_EQ(TextoExibicao(TipoCampo::Inteiro, std::nullopt), QString());

    // Comparison follows the type, not the text: 9 is less than 10, "2.50" equals "2.5", dates
    // compare by calendar, and null sorts before an empty string.
    EXPECT_LT(ComparaValores(TipoCampo::Inteiro, QStringLiteral("9"), QStringLiteral("10")), 0);
    EXPECT_LT(ComparaValores(TipoCampo::Decimal, QStringLiteral("-10.5"), QStringLiteral("-2")), 0);
    EXPECT_EQ(ComparaValores(TipoCampo::Decimal, QStringLiteral("2.50"), QStringLiteral("2.5")), 0);
    EXPECT_LT(ComparaValores(TipoCampo::Data, QStringLiteral("31/12/2016"), QStringLiteral("01/01/2017")), 0);
    EXPECT_LT(ComparaValores(TipoCampo::Texto, std::nullopt, QString("")), 0);
}

// A refused setValor leaves the field unchanged. NOME has size 10, so the long name is cut to
// "Nome muito". valor gives the stored form and texto gives the display form.
TEST(ConversaoCampo, ValorDoDatasetPassaPelaConversao)
{
    auto ds = teste::Amostra();
    ds->edita();
    EXPECT_THROW(ds->setValor(QStringLiteral("CODIGO"), QStringLiteral("abc")), ErroConversao);
    ds->setValor(QStringLiteral("VALOR"), QStringLiteral("7,5"));
    ds->setValor(QStringLiteral("NOME"), QStringLiteral("Nome muito comprido"));
    EXPECT_EQ(ds->valor(QStringLiteral("VALOR")), QStringLiteral("7.5"));
    EXPECT_EQ(ds->texto(QStringLiteral("VALOR")), QStringLiteral("7,5"));
    EXPECT_EQ(ds->valor(QStringLiteral("NOME")), QStringLiteral("Nome muito"));
    EXPECT_EQ(ds->valor(QStringLiteral("CODIGO")), QStringLiteral("1"));  // the refused value changed nothing
}

}  // namespace
}  // namespace qarpa
