// The fast field renderer must give exactly what FormataCampo gives.
#include "common/Excecoes.h"
#include "common/Funcoes.h"
#include "export/formato/CampoRapido.h"

#include <gtest/gtest.h>

namespace qarpa {
namespace {

struct Caso {
    TipoCampoLayout tipo;
    const char* kind;
    const char* valor;
    int tamanho;
};

TEST(CampoRapido, IgualAFormataCampo)
{
    const Caso casos[] = {
        {TipoCampoLayout::S, "S", "", 5},          {TipoCampoLayout::S, "S", "abcdefgh", 5},
        {TipoCampoLayout::S, "S", "Ação ", 8},     {TipoCampoLayout::I, "I", "", 4},
        {TipoCampoLayout::I, "I", "   ", 4},       {TipoCampoLayout::I, "I", "3.3.90.30", 4},
        {TipoCampoLayout::I, "I", "12", 4},        {TipoCampoLayout::I, "I", "x", 3},
        {TipoCampoLayout::I, "I", "0101000000", 10}, {TipoCampoLayout::D, "D", "", 8},
        {TipoCampoLayout::D, "D", "05/03/2016", 8}, {TipoCampoLayout::D, "D", "5/3/2016", 8},
        {TipoCampoLayout::V, "V", "", 15},         {TipoCampoLayout::V, "V", "1234.56", 15},
        {TipoCampoLayout::V, "V", "-0.05", 15},    {TipoCampoLayout::V, "V", "0.00", 15},
        {TipoCampoLayout::V, "V", "12.5", 15},     {TipoCampoLayout::V, "V", "123456789012.34", 6},
        {TipoCampoLayout::V, "V", "7", 15},        {TipoCampoLayout::V, "V", "1234567890123.45", 15},
        {TipoCampoLayout::S, "S", "\x01" "abcdefgh", 5}, {TipoCampoLayout::S, "S", "ab\tc\x7F" "d\r\n", 8},
        {TipoCampoLayout::S, "S", "abcde\x02", 5},
    };
    for (const Caso& caso : casos) {
        QString rapido = QStringLiteral("<");
        AcrescentaCampo(rapido, caso.tipo, QString::fromUtf8(caso.valor), caso.tamanho);
        EXPECT_EQ(rapido, QStringLiteral("<") + FormataCampo(caso.kind, QString::fromUtf8(caso.valor), caso.tamanho))
            << caso.kind << " '" << caso.valor << "' " << caso.tamanho;
    }
}

TEST(CampoRapido, NulDoTextoSaiComoNoFormataCampo)
{
    const QString valor = QString::fromLatin1("a\0b\0cd", 6);
    QString rapido;
    AcrescentaCampo(rapido, TipoCampoLayout::S, valor, 3);
    EXPECT_EQ(rapido, FormataCampo(QStringLiteral("S"), valor, 3));
}

TEST(CampoRapido, DataOuValorIlegivelEhErroDeConversao)
{
    QString linha;
    EXPECT_THROW(AcrescentaCampo(linha, TipoCampoLayout::D, QStringLiteral("31/02/2016"), 8), ErroConversao);
    EXPECT_THROW(AcrescentaCampo(linha, TipoCampoLayout::V, QStringLiteral("1a.00"), 15), ErroConversao);
}

}  // namespace
}  // namespace qarpa
