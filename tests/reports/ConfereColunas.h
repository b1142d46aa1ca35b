#pragma once
// Checks of the amount columns of a laid-out report, read from the drawn
// items: whether an amount is drawn whole inside its box, and which column
// heading stands over it.
#include "reports/motor/Documento.h"
#include "reports/motor/Fontes.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace qarpa::teste {

// Every item of those names drawn in full inside its own box.
inline void ConfereValoresCabem(const relatorio::Documento& documento, const std::vector<QString>& nomes)
{
    int conferidos = 0;
    for (const QString& nome : nomes)
        for (const relatorio::ItemDesenhado& item : documento.itens(nome)) {
            EXPECT_LE(relatorio::LarguraTextoMm(item.fonte, item.texto), item.mm.width())
                << nome.toStdString() << " " << item.texto.toStdString();
            ++conferidos;
        }
    EXPECT_GT(conferidos, 0);
}

// The heading over an item of the first page: the texts inside the heading
// box ("CaixaCabecalho") whose boxes span the item's centre, top to bottom.
inline QString TituloSobre(const relatorio::Documento& documento, const relatorio::ItemDesenhado& quantia)
{
    const std::vector<relatorio::ItemDesenhado>& itens = documento.paginas.at(0).itens;
    const auto caixa = std::find_if(itens.begin(), itens.end(),
                                    [](const relatorio::ItemDesenhado& item) { return item.nome == "CaixaCabecalho"; });
    if (caixa == itens.end()) return {};
    const double x = quantia.mm.center().x();
    std::vector<const relatorio::ItemDesenhado*> titulos;
    for (const relatorio::ItemDesenhado& item : itens)
        if (item.tipo == relatorio::TipoItem::Rotulo && !item.texto.isEmpty() && caixa->mm.contains(item.mm.center()) &&
            item.mm.left() <= x && x <= item.mm.right())
            titulos.push_back(&item);
    std::stable_sort(titulos.begin(), titulos.end(),
                     [](const auto* a, const auto* b) { return a->mm.top() < b->mm.top(); });
    QStringList textos;
    for (const relatorio::ItemDesenhado* titulo : titulos) textos << titulo->texto;
    return textos.join(QLatin1Char(' '));
}

}  // namespace qarpa::teste
