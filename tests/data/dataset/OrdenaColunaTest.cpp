// Sorting by title clicks: a new column ascending, the same column again
// alternating, whether the sort was first set by field names or by an index.
#include "Amostra.h"

#include "data/dataset/OrdenaColuna.h"

#include <gtest/gtest.h>

namespace qarpa {
namespace {

using teste::Amostra;
using teste::Coluna;

TEST(OrdenaColuna, CliquesAlternamNaMesmaColunaEComecamAscendentesEmOutra)
{
    auto ds = Amostra();
    ds->setRecNo(3);
    struct Clique {
        const char* campo;
        QStringList nomes;
    };
    const Clique cliques[] = {
        {"NOME", {"Ana", "Caio", "bia"}},  // first click: ascending (text compared as stored)
        {"NOME", {"bia", "Caio", "Ana"}},  // second: descending
        {"NOME", {"Ana", "Caio", "bia"}},  // third: ascending again
        {"CODIGO", {"Ana", "bia", "Caio"}},
        {"CODIGO", {"Caio", "bia", "Ana"}},
        {"VALOR", {"bia", "Caio", "Ana"}},  // another column starts ascending; NULL first
    };
    for (const Clique& clique : cliques) {
        OrdenaColuna(ds.get(), QString::fromLatin1(clique.campo));
        EXPECT_EQ(ds->recNo(), 1) << clique.campo;
        EXPECT_EQ(Coluna(*ds, QStringLiteral("NOME")), clique.nomes) << clique.campo;
    }
    EXPECT_EQ(ds->indices().size(), 2u);
    EXPECT_EQ(ds->nomeIndice(), QStringLiteral("idxVALORAsc"));
}

TEST(OrdenaColuna, OrdemPorNomesDeCamposEDatasetFechado)
{
    auto ds = Amostra();
    ds->setCamposIndice(QStringLiteral("CODIGO"));
    OrdenaColuna(ds.get(), QStringLiteral("CODIGO"));  // already ascending by it: descending
    EXPECT_EQ(Coluna(*ds, QStringLiteral("CODIGO")), (QStringList{"3", "2", "1"}));

    ds->limpaIndices();
    ds->setCamposIndice(QStringLiteral("NOME"));
    OrdenaColuna(ds.get(), QStringLiteral("CODIGO"));
    EXPECT_EQ(Coluna(*ds, QStringLiteral("CODIGO")), (QStringList{"1", "2", "3"}));

    ds->fechar();
    OrdenaColuna(ds.get(), QStringLiteral("NOME"));
    OrdenaColuna(nullptr, QStringLiteral("NOME"));
    EXPECT_EQ(ds->nomeIndice(), QStringLiteral("idxCODIGOAsc"));
}

}  // namespace
}  // namespace qarpa
