/*
 * Exercises the text filter, the predicate filter, named and field-list indexes, and key lookup on
 * a Dataset built by Amostra. Results are read through Coluna, which collects one field's values
 * in the current visible order. Each test starts from a fresh three-row sample, so the expected
 * lists encode that sample: rows 1 and 3 have TIPO '1', and row 2 has NOME 'bia' and a NULL VALOR.
 * Filters and indexes change which rows are visible and in what order, and recNo is a 1-based
 * position among the visible rows.
 */
#include "Amostra.h"

#include "common/Excecoes.h"

#include <gtest/gtest.h>

namespace qarpa {
namespace {

using teste::Amostra;
using teste::Coluna;

TEST(DatasetFiltro, TextosDoModulo)
{
    // Each case pairs a filter text with the CODIGO values expected to remain. Field names and the
    // word AND match without regard to case, but literal text is compared with its case, so 'ana'
    // matches nothing. Numeric fields accept quoted or bare literals, VALOR takes a comma decimal,
    // and a blank text shows all three rows.
    const std::pair<const char*, QStringList> casos[] = {
        {"TIPO = '1'", {"1", "3"}},
        {"tipo = '1' and codigo = '3'", {"3"}},
        {"TIPO = '1'  AND NOME = 'Ana' ", {"1"}},
        {"CODIGO = 2", {"2"}},
        {"CODIGO <> '2'", {"1", "3"}},
        {"VALOR = '10,5'", {"1"}},
        {"VALOR <> '0'", {"1", "3"}},  // NULL passes no comparison
        {"CODIGO = '-1' AND TIPO = '1'", {}},
        {"NOME = 'ana'", {}},  // text compares with its case
        {"   ", {"1", "2", "3"}},
    };
    // One dataset serves every case, because each setFiltro replaces the previous filter instead
    // of narrowing it. The blank case at the end confirms this by bringing all rows back.
    auto ds = Amostra();
    for (const auto& [texto, codigos] : casos) {
        ds->setFiltro(QString::fromUtf8(texto));
        // The filter text goes into the failure message so a failing case can be identified.
        EXPECT_EQ(Coluna(*ds, QStringLiteral("CODIGO")), codigos) << texto;
    }
}

// A doubled quote inside a literal stands for one quote. A literal longer than the field matches
// no row and raises no error.
TEST(DatasetFiltro, AspasDobradasELiteralMaiorQueOCampo)
{
    auto ds = Amostra();
    // Row 2 is renamed and posted with grava first, so the quoted literal has a value to match.
    ds->setRecNo(2);
    ds->edita();
    ds->setValor(QStringLiteral("NOME"), QStringLiteral("D'Ávila"));
    ds->grava();
    ds->setFiltro(QStringLiteral("NOME = 'D''Ávila'"));
    EXPECT_EQ(Coluna(*ds, QStringLiteral("CODIGO")), QStringList{"2"});
    ds->setFiltro(QStringLiteral("NOME = 'Caio e mais texto'"));
    EXPECT_TRUE(ds->vazio());
}

TEST(DatasetFiltro, TextoInvalidoOuCampoDesconhecido)
{
    auto ds = Amostra();
    // Each malformed text raises ErroDataset: a missing value, '==', a term joined by OR, and an
    // unclosed quote.
    for (const char* texto : {"TIPO = ", "TIPO == '1'", "TIPO = '1' OR CODIGO = '2'", "TIPO = '1"})
        EXPECT_THROW(ds->setFiltro(QString::fromUtf8(texto)), ErroDataset) << texto;
    // An unknown field name is an ErroDataset. A literal that does not convert to the field's type
    // raises ErroConversao instead, and it does so already in setFiltro.
    EXPECT_THROW(ds->setFiltro(QStringLiteral("EVTCE = '1'")), ErroDataset);
    EXPECT_THROW(ds->setFiltro(QStringLiteral("CODIGO = 'x'")), ErroConversao);
}

TEST(DatasetFiltro, LinhaGravadaForaDoFiltroSomeEFiltroSobreviveAoFechar)
{
    auto ds = Amostra();
    // A row edited so it no longer meets the filter drops out once posted. With TIPO '1' shown,
    // changing row 1 to TIPO '2' leaves only CODIGO 3.
    ds->setFiltro(QStringLiteral("TIPO = '1'"));
    ds->edita();
    ds->setValor(QStringLiteral("TIPO"), QStringLiteral("2"));
    ds->grava();
    EXPECT_EQ(Coluna(*ds, QStringLiteral("CODIGO")), QStringList{"3"});

    // fechar keeps the filter, so rows loaded afterwards are filtered at once. Of the two new
    // rows, only the one with TIPO '1', CODIGO 5, is shown.
    ds->fechar();
    ds->carrega(teste::CamposAmostra(), {{QStringLiteral("5"), QStringLiteral("X"), QStringLiteral("1")},
                                         {QStringLiteral("6"), QStringLiteral("Y"), QStringLiteral("3")}});
    EXPECT_EQ(Coluna(*ds, QStringLiteral("CODIGO")), QStringList{"5"});

    // A predicate filter replaces the text filter. The lower-case field name still finds NOME.
    ds->setFiltroPredicado([](const Registro& r) { return r.valor(QStringLiteral("nome")) == QStringLiteral("Y"); });
    EXPECT_EQ(Coluna(*ds, QStringLiteral("CODIGO")), QStringList{"6"});
}

// The index routines of the grids: ascending and descending definitions of
// one field, then toggling the active one.
TEST(DatasetIndice, DefinicoesAscendenteEDescendenteSaoEstaveis)
{
    auto ds = Amostra();
    // The third member marks a definition as descending.
    ds->adicionaIndice({QStringLiteral("idxTIPOAsc"), QStringLiteral("TIPO")});
    ds->adicionaIndice({QStringLiteral("idxTIPODec"), QStringLiteral("TIPO"), true});
    ds->setNomeIndice(QStringLiteral("idxTIPODec"));
    // Descending by TIPO puts row 2 first and keeps rows 1 and 3 in their original order, which
    // shows the sort is stable.
    EXPECT_EQ(Coluna(*ds, QStringLiteral("CODIGO")), (QStringList{"2", "1", "3"}));
    ds->setNomeIndice(QStringLiteral("idxTIPOAsc"));
    EXPECT_EQ(Coluna(*ds, QStringLiteral("CODIGO")), (QStringList{"1", "3", "2"}));
    // Choosing a named index leaves camposIndice empty. Setting camposIndice clears nomeIndice, so
    // only one of the two orderings is active at a time.
    EXPECT_TRUE(ds->camposIndice().isEmpty());

    ds->setCamposIndice(QStringLiteral("VALOR"));  // NULL first
    EXPECT_EQ(Coluna(*ds, QStringLiteral("CODIGO")), (QStringList{"2", "3", "1"}));
    EXPECT_TRUE(ds->nomeIndice().isEmpty());
    // Fields are separated by ';'. TIPO then NOME puts Ana and Caio (TIPO 1) before bia.
    ds->setCamposIndice(QStringLiteral("TIPO;NOME"));
    EXPECT_EQ(Coluna(*ds, QStringLiteral("CODIGO")), (QStringList{"1", "3", "2"}));

    // An unknown index name throws, and limpaIndices removes every definition.
    EXPECT_THROW(ds->setNomeIndice(QStringLiteral("idxNada")), ErroDataset);
    ds->limpaIndices();
    EXPECT_TRUE(ds->indices().empty());
}

TEST(DatasetIndice, OrdenarMantemALinhaAtualEReposicionaAGravada)
{
    auto ds = Amostra();
    // The cursor stays on the same record when the order changes; only its recNo changes to the
    // record's new position.
    ds->setRecNo(2);  // "bia"
    ds->adicionaIndice({QStringLiteral("idxNOMEDec"), QStringLiteral("NOME"), true});
    ds->setNomeIndice(QStringLiteral("idxNOMEDec"));
    EXPECT_EQ(ds->valor(QStringLiteral("NOME")), QStringLiteral("bia"));
    EXPECT_EQ(ds->recNo(), 1);  // lower case sorts after upper case

    // A new row posted under an active index is placed by that index, and the cursor follows it:
    // 'Bruno' lands between 'Caio' and 'Ana'.
    ds->acrescenta();
    ds->setValor(QStringLiteral("CODIGO"), QStringLiteral("4"));
    ds->setValor(QStringLiteral("NOME"), QStringLiteral("Bruno"));
    ds->grava();
    EXPECT_EQ(ds->valor(QStringLiteral("NOME")), QStringLiteral("Bruno"));
    EXPECT_EQ(Coluna(*ds, QStringLiteral("NOME")), (QStringList{"bia", "Caio", "Bruno", "Ana"}));
}

TEST(DatasetLocaliza, PorVariasChavesComOpcoes)
{
    auto ds = Amostra();
    // Several key fields are given as one ';'-separated list, with one value per field in the same
    // order.
    EXPECT_TRUE(ds->localiza(QStringLiteral("TIPO;CODIGO"), {QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(ds->valor(QStringLiteral("NOME")), QStringLiteral("Caio"));

    EXPECT_FALSE(ds->localiza(QStringLiteral("TIPO;CODIGO"), {QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(ds->valor(QStringLiteral("NOME")), QStringLiteral("Caio"));  // not found: no move

    // By default the match is exact. semCaixa ignores case, parcial matches a prefix, and a
    // nullopt value finds the row whose field is NULL.
    EXPECT_FALSE(ds->localiza(QStringLiteral("NOME"), {QStringLiteral("BIA")}));
    EXPECT_TRUE(ds->localiza(QStringLiteral("NOME"), {QStringLiteral("BIA")}, {.semCaixa = true}));
    EXPECT_EQ(ds->recNo(), 2);
    EXPECT_TRUE(ds->localiza(QStringLiteral("nome"), {QStringLiteral("Ca")}, {.parcial = true}));
    EXPECT_EQ(ds->recNo(), 3);
    EXPECT_TRUE(ds->localiza(QStringLiteral("VALOR"), {std::nullopt}));
    EXPECT_EQ(ds->recNo(), 2);
    // Giving fewer values than key fields throws.
    EXPECT_THROW(ds->localiza(QStringLiteral("TIPO;CODIGO"), {QStringLiteral("1")}), ErroDataset);
}

TEST(DatasetLocaliza, ProcuraLeOutroCampoSemMover)
{
    auto ds = Amostra();
    // procura finds a row by key and returns another field of it, or nullopt when nothing matches,
    // without moving the cursor off row 1.
    EXPECT_EQ(ds->procura(QStringLiteral("CODIGO"), {QStringLiteral("3")}, QStringLiteral("NOME")), QStringLiteral("Caio"));
    EXPECT_EQ(ds->procura(QStringLiteral("CODIGO"), {QStringLiteral("9")}, QStringLiteral("NOME")), std::nullopt);
    EXPECT_EQ(ds->recNo(), 1);
}

}  // namespace
}  // namespace qarpa
