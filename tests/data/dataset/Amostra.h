#pragma once
// A small dataset shared by the dataset tests.
#include "data/dataset/Dataset.h"

#include <QStringList>

#include <memory>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& texto, std::ostream* saida)
{
    *saida << '"' << texto.toStdString() << '"';
}

namespace qarpa::teste {

inline std::vector<DefCampo> CamposAmostra()
{
    return {
        {QStringLiteral("CODIGO"), TipoCampo::Inteiro, 0, true},
        {QStringLiteral("NOME"), TipoCampo::Texto, 10, true},
        {QStringLiteral("TIPO"), TipoCampo::TextoFixo, 2},
        {QStringLiteral("VALOR"), TipoCampo::Decimal, 15, false, 2},
    };
}

// CODIGO 1..3 with names "Ana", "bia", "Caio" and types "1 ", "2 ", "1 ".
inline std::unique_ptr<Dataset> Amostra()
{
    auto dataset = std::make_unique<Dataset>(QStringLiteral("CdsAux"));
    dataset->carrega(CamposAmostra(), {
        {QStringLiteral("1"), QStringLiteral("Ana"), QStringLiteral("1 "), QStringLiteral("10.50")},
        {QStringLiteral("2"), QStringLiteral("bia"), QStringLiteral("2 "), std::nullopt},
        {QStringLiteral("3"), QStringLiteral("Caio"), QStringLiteral("1 "), QStringLiteral("-2.00")},
    });
    return dataset;
}

// The values of one field over the visible rows, in order.
inline QStringList Coluna(Dataset& dataset, const QString& campo)
{
    QStringList valores;
    for (dataset.primeiro(); !dataset.eof(); dataset.proximo())
        valores << dataset.valor(campo).value_or(QStringLiteral("<null>"));
    return valores;
}

}  // namespace qarpa::teste
