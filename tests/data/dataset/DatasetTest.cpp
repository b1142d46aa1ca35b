/*
 * Drives Dataset through navigation, edit states, required fields, unique indexes and its change
 * log, using the three-row sample. Each test builds its own dataset, and errors are checked
 * through the exact message of the exception raised.
 */
#include "Amostra.h"

#include "common/Excecoes.h"

#include <gtest/gtest.h>

namespace qarpa {
namespace {

using teste::Amostra;
using teste::Coluna;

// Returns the message of the expected exception type. Other types propagate out of the test, and
// "<no error>" makes a missing throw show up as a readable mismatch.
template <typename Erro, typename Acao>
QString MensagemDe(Acao&& acao)
{
    try {
        acao();
    } catch (const Erro& erro) {
        return erro.mensagem();
    }
    return QStringLiteral("<no error>");
}

// Records are numbered from 1. Stepping past the last row sets eof but leaves recNo at 3, and
// stepping back before the first sets bof. Field names are matched regardless of case ("nome").
TEST(DatasetNavegacao, PercorreDoInicioAoFimEDeVolta)
{
    auto ds = Amostra();
    EXPECT_EQ(ds->recordCount(), 3);
    EXPECT_TRUE(ds->bof());
    EXPECT_EQ(ds->recNo(), 1);
    ds->proximo();
    ds->proximo();
    EXPECT_FALSE(ds->eof());
    EXPECT_EQ(ds->valor(QStringLiteral("nome")), QStringLiteral("Caio"));
    ds->proximo();
    EXPECT_TRUE(ds->eof());
    EXPECT_EQ(ds->recNo(), 3);
    ds->anterior();
    EXPECT_FALSE(ds->eof());
    ds->primeiro();
    ds->anterior();
    EXPECT_TRUE(ds->bof());
    ds->ultimo();
    EXPECT_EQ(ds->valor(QStringLiteral("CODIGO")), QStringLiteral("3"));
    ds->setRecNo(2);
    EXPECT_EQ(ds->valor(QStringLiteral("CODIGO")), QStringLiteral("2"));
}

// An empty dataset is at both ends at once. It reads NULL as an empty text and refuses deletion.
TEST(DatasetNavegacao, VazioEstaNoInicioENoFimELeNulo)
{
    Dataset ds;
    ds.setCampos(teste::CamposAmostra());
    ds.criaDataset();
    EXPECT_TRUE(ds.vazio());
    EXPECT_TRUE(ds.eof());
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(ds.valor(QStringLiteral("NOME")), std::nullopt);
    EXPECT_EQ(ds.texto(QStringLiteral("NOME")), QString());
    EXPECT_EQ(MensagemDe<ErroDataset>([&] { ds.exclui(); }), QStringLiteral("Cannot perform this operation on an empty dataset"));
}

// The unknown-field message is prefixed with the dataset's name, CdsAux.
TEST(DatasetEstados, MensagensDaCamadaDeDados)
{
    auto ds = Amostra();
    EXPECT_EQ(MensagemDe<ErroDataset>([&] { ds->setValor(QStringLiteral("NOME"), QStringLiteral("x")); }),
              QStringLiteral("Dataset not in edit or insert mode"));
    EXPECT_EQ(MensagemDe<ErroDataset>([&] { ds->valor(QStringLiteral("CODIGOX")); }),
              QStringLiteral("CdsAux: Field 'CODIGOX' not found"));
    ds->fechar();
    EXPECT_EQ(MensagemDe<ErroDataset>([&] { ds->primeiro(); }),
              QStringLiteral("Cannot perform this operation on a closed dataset"));
}

// cancela restores the loaded value and logs nothing. Moving to another row posts the pending
// edit, which logs one change.
TEST(DatasetEstados, CancelarDesfazAEdicaoENavegarGrava)
{
    auto ds = Amostra();
    ds->edita();
    EXPECT_EQ(ds->estado(), EstadoDataset::Edicao);
    ds->setValor(QStringLiteral("NOME"), QStringLiteral("Outra"));
    EXPECT_EQ(ds->valor(QStringLiteral("NOME")), QStringLiteral("Outra"));
    ds->cancela();
    EXPECT_EQ(ds->valor(QStringLiteral("NOME")), QStringLiteral("Ana"));
    EXPECT_EQ(ds->alteracoesPendentes(), 0);

    ds->edita();
    ds->setValor(QStringLiteral("NOME"), QStringLiteral("Outra"));
    ds->proximo();  // leaving the row posts it
    EXPECT_EQ(ds->estado(), EstadoDataset::Navegacao);
    EXPECT_EQ(teste::Coluna(*ds, QStringLiteral("NOME")), (QStringList{"Outra", "bia", "Caio"}));
    EXPECT_EQ(ds->alteracoesPendentes(), 1);
}

// Editing an empty dataset switches to insertion. The row counts only after grava.
TEST(DatasetEstados, EditarUmDatasetVazioInsere)
{
    Dataset ds;
    ds.setCampos(teste::CamposAmostra());
    ds.criaDataset();
    ds.edita();
    EXPECT_EQ(ds.estado(), EstadoDataset::Insercao);
    EXPECT_EQ(ds.recordCount(), 0);
    ds.setValor(QStringLiteral("CODIGO"), QStringLiteral("7"));
    ds.setValor(QStringLiteral("NOME"), QStringLiteral("Novo"));
    ds.grava();
    EXPECT_EQ(ds.recordCount(), 1);
}

// insere places the row before the current one (recNo 2), and acrescenta places it at the end.
// After grava the cursor stays on the new row, and cancelling an append adds nothing.
TEST(DatasetEstados, InsereAntesDoAtualEAcrescentaNoFim)
{
    auto ds = Amostra();
    ds->setRecNo(2);
    ds->insere();
    ds->setValor(QStringLiteral("CODIGO"), QStringLiteral("9"));
    ds->setValor(QStringLiteral("NOME"), QStringLiteral("Meio"));
    ds->grava();
    ds->acrescenta();
    ds->setValor(QStringLiteral("CODIGO"), QStringLiteral("8"));
    ds->setValor(QStringLiteral("NOME"), QStringLiteral("Fim"));
    ds->grava();
    EXPECT_EQ(ds->valor(QStringLiteral("NOME")), QStringLiteral("Fim"));
    EXPECT_EQ(Coluna(*ds, QStringLiteral("CODIGO")), (QStringList{"1", "9", "2", "3", "8"}));

    ds->acrescenta();
    ds->cancela();
    EXPECT_EQ(ds->recordCount(), 5);
}

// Both a NULL and an empty string fail a required field. A refused grava leaves the row in
// insertion so it can be corrected.
TEST(DatasetObrigatorios, CampoVazioOuNuloRecusaAGravacao)
{
    auto ds = Amostra();
    ds->acrescenta();
    ds->setValor(QStringLiteral("NOME"), QStringLiteral("Sem código"));
    EXPECT_EQ(MensagemDe<ErroDataset>([&] { ds->grava(); }), QStringLiteral("Field 'CODIGO' must have a value"));
    EXPECT_EQ(ds->estado(), EstadoDataset::Insercao);  // the row stays pending
    ds->setValor(QStringLiteral("CODIGO"), QStringLiteral("4"));
    ds->setValor(QStringLiteral("NOME"), QString(""));
    EXPECT_EQ(MensagemDe<ErroDataset>([&] { ds->grava(); }), QStringLiteral("Field 'NOME' must have a value"));
    ds->setValor(QStringLiteral("NOME"), QStringLiteral("Ok"));
    ds->grava();
    EXPECT_EQ(ds->recordCount(), 4);
}

// The unique index on CODIGO refuses a second 2. Re-saving a row with its own key is allowed.
TEST(DatasetObrigatorios, IndiceUnicoRecusaChaveRepetida)
{
    auto ds = Amostra();
    ds->adicionaIndice({QStringLiteral("PK"), QStringLiteral("CODIGO"), false, true});
    ds->acrescenta();
    ds->setValor(QStringLiteral("CODIGO"), QStringLiteral("2"));
    ds->setValor(QStringLiteral("NOME"), QStringLiteral("Repetido"));
    EXPECT_EQ(MensagemDe<ErroDataset>([&] { ds->grava(); }), QStringLiteral("Key violation"));
    ds->cancela();
    ds->primeiro();
    ds->edita();
    ds->setValor(QStringLiteral("NOME"), QStringLiteral("Ana 2"));
    EXPECT_NO_THROW(ds->grava());  // the row's own key is no violation
}

// Two edits of row 1 merge into one Modificacao that keeps the loaded "Ana" and the latest "A2".
// Row 3, edited and then deleted, becomes an Exclusao holding its loaded VALOR -2.00. The appended
// row 4, deleted before being confirmed, leaves no entry. Indexes 0, 1 and 3 are CODIGO, NOME and
// VALOR.
TEST(DatasetAlteracoes, RegistraInclusoesModificacoesEExclusoesEmOrdem)
{
    auto ds = Amostra();
    ds->edita();
    ds->setValor(QStringLiteral("NOME"), QStringLiteral("A1"));
    ds->grava();
    ds->edita();
    ds->setValor(QStringLiteral("NOME"), QStringLiteral("A2"));
    ds->grava();
    ds->acrescenta();
    ds->setValor(QStringLiteral("CODIGO"), QStringLiteral("4"));
    ds->setValor(QStringLiteral("NOME"), QStringLiteral("Nova"));
    ds->grava();
    ds->setRecNo(3);
    ds->edita();
    ds->setValor(QStringLiteral("VALOR"), QStringLiteral("1"));
    ds->grava();
    ds->exclui();  // a modified row is deleted with its loaded values
    ds->ultimo();
    ds->exclui();  // an inserted row just goes away
    ds->primeiro();
    ds->edita();
    ds->grava();  // nothing changed: nothing logged again

    const auto log = ds->alteracoes();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].tipo, TipoAlteracao::Modificacao);
    EXPECT_EQ(log[0].atuais[1], QStringLiteral("A2"));
    EXPECT_EQ(log[0].originais[1], QStringLiteral("Ana"));
    EXPECT_EQ(log[1].tipo, TipoAlteracao::Exclusao);
    EXPECT_EQ(log[1].originais[0], QStringLiteral("3"));
    EXPECT_EQ(log[1].originais[3], QStringLiteral("-2.00"));

    // Confirming by id removes that entry in any order, leaving the rest pending.
    ds->confirmaAlteracoes({log[1].id});
    ASSERT_EQ(ds->alteracoesPendentes(), 1);
    EXPECT_EQ(ds->alteracoes()[0].tipo, TipoAlteracao::Modificacao);
    ds->confirmaAlteracoes({log[0].id});
    EXPECT_EQ(ds->alteracoesPendentes(), 0);
}

// esvazia drops the rows and the log but keeps the four field definitions.
TEST(DatasetAlteracoes, ReabrirOuEsvaziarDescartaOLog)
{
    auto ds = Amostra();
    ds->exclui();
    ds->esvazia();
    EXPECT_EQ(ds->alteracoesPendentes(), 0);
    EXPECT_EQ(ds->recordCount(), 0);
    EXPECT_EQ(ds->campos().size(), 4u);
}

// The match ignores case but must cover the whole name.
TEST(DatasetCampos, ExisteCampoIgnoraCaixa)
{
    auto ds = Amostra();
    EXPECT_TRUE(ExisteCampo(*ds, QStringLiteral("valor")));
    EXPECT_FALSE(ExisteCampo(*ds, QStringLiteral("VALORES")));
}

}  // namespace
}  // namespace qarpa
