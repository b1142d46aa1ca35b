/*
 * Builds the printed column headings of annex 7, the laws map and the transfers report. The
 * static_asserts stop the build when a title array no longer matches its report's column count.
 * The map and transfers headings are built once, on first call, and returned by reference. Annex
 * 7's headings depend on the year and are built on each call.
 */
#include "reports/calculo/TitulosColunas.h"

#include "reports/calculo/MapaLeisDecretos.h"
#include "reports/calculo/RREO07.h"

namespace qarpa::relatorio {

// The titles follow the computed amounts: a column added there must get its title.
static_assert(std::tuple_size_v<decltype(TitulosMapa::valores)> == ColunasMapa);
// The five block titles serve both the processed and the not processed block, so twice five must
// equal the ten columns.
static_assert(2 * std::tuple_size_v<decltype(TitulosRREO07::bloco)> == QuantidadeColunasRREO07);

TitulosRREO07 TitulosColunasRREO07(const QString& y1)
{
    return {QString::fromUtf8("PODER / ORGÃO"),
            QStringLiteral("RESTOS A PAGAR PROCESSADOS"),
            QString::fromUtf8("RESTOS A PAGAR NÃO PROCESSADOS"),
            QStringLiteral("Inscritos"),
            {QStringLiteral("Exercicios Anteriores"), QStringLiteral("Em 31 de Dezembro ") + y1,
             QStringLiteral("Cancelados"), QStringLiteral("Pagos"), QStringLiteral("A Pagar")}};
}

const TitulosMapa& TitulosColunasMapa()
{
    static const TitulosMapa titulos{
        QString::fromUtf8("ÓRGÃO"),
        QString::fromUtf8("AUTORIZAÇÃO"),
        QStringLiteral("LEI"),
        QStringLiteral("DECRETO"),
        QString::fromUtf8("Nº"),
        QStringLiteral("DATA"),
        QString::fromUtf8("TIPO DE CRÉDITO"),
        QStringLiteral("FONTE DE RECURSOS"),
        {QStringLiteral("SUPLEMENTAR"), QStringLiteral("ESPECIAL"), QStringLiteral("EXTRAORD"),
         QString::fromUtf8("ANULAÇÃO"), QString::fromUtf8("EXCESSO DE ARRECADAÇÃO"), QString::fromUtf8("OP.CRÉDITO"),
         QStringLiteral("SUPERAVIT FINANCEIRO"), QString::fromUtf8("RESERVA DE CONTINGÊNCIA")}};
    return titulos;
}

const TitulosRepasses& TitulosColunasRepasses()
{
    static const TitulosRepasses titulos{QString::fromUtf8("Mês"), QString::fromUtf8("ÓRGÃO"),
                                         QStringLiteral("ENTIDADE")};
    return titulos;
}

}  // namespace qarpa::relatorio
