/*
 * Tests ProvedorFirebird, which fills a Dataset from a Firebird query and writes the dataset's
 * change log back to a table through ApplyUpdates. Each test gets a new database in a temporary
 * folder, holding table PESSOA with three rows and a provider already opened on a parameterised
 * SELECT. ApplyUpdates runs inside a transaction that the caller owns and reports errors and
 * applied changes. The log shrinks only when the caller, after committing, passes the applied
 * changes to confirmaAlteracoes. Tabela reads the table back through a second provider for
 * comparison.
 */
#include "Amostra.h"

#include "common/Excecoes.h"
#include "data/dataset/firebird/ProvedorFirebird.h"
#include "data/firebird/Comando.h"
#include "data/firebird/Conexao.h"
#include "data/firebird/Credenciais.h"
#include "data/firebird/Transacao.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qarpa {
namespace {

// A fresh embedded database with one table of three rows.
class ProvedorFirebirdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        // cria is given the database file path inside the temporary folder and the default user
        // and password.
        conexao.cria({pasta.filePath(QStringLiteral("TESTE.FDB")), QString::fromLatin1(fb::UsuarioBDPadrao),
                      QString::fromLatin1(fb::SenhaBDPadrao), {}, {}});
        executa(QStringLiteral("CREATE TABLE PESSOA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20) NOT NULL, "
                               "VALOR NUMERIC(15,2), DIA DATE, UF CHAR(3), OBS BLOB SUB_TYPE TEXT)"));
        executa(QStringLiteral("INSERT INTO PESSOA VALUES (1, 'Ana', 10.5, '2017-01-05', 'SP', 'nota longa')"));
        executa(QStringLiteral("INSERT INTO PESSOA VALUES (2, 'Bia', NULL, NULL, 'MG', NULL)"));
        executa(QStringLiteral("INSERT INTO PESSOA VALUES (3, 'Caio', 1, '2016-12-31', NULL, NULL)"));
        // The '?' parameter takes '1', so all three rows are selected in ID order.
        provedor.setSql(QStringLiteral("SELECT * FROM PESSOA WHERE ID >= ? ORDER BY ID"), {QStringLiteral("1")});
        provedor.abre();
    }

    void executa(const QString& sql)
    {
        // Each statement runs and commits in its own write transaction, so later reads see it.
        fb::Transacao transacao(conexao, fb::ModoTransacao::Escrita);
        fb::Comando(transacao, sql).executa();
        transacao.commit();
    }

    // The table as the database holds it, one "ID|NOME|VALOR|UF" text per row.
    QStringList Tabela()
    {
        // A separate dataset and provider on the same connection read the committed table and
        // leave ds and its log untouched. NULL values are shown as '-'.
        Dataset leitura;
        ProvedorFirebird outro(leitura, conexao);
        outro.setSql(QStringLiteral("SELECT ID, NOME, VALOR, UF FROM PESSOA ORDER BY ID"));
        outro.abre();
        QStringList linhas;
        for (leitura.primeiro(); !leitura.eof(); leitura.proximo()) {
            QStringList campos;
            for (int i = 0; i < 4; ++i)
                campos << leitura.valor(i).value_or(QStringLiteral("-"));
            linhas << campos.join(QLatin1Char('|'));
        }
        return linhas;
    }

    void Altera(const QString& campo, const Valor& valor)
    {
        // Edits the current row of ds and posts one change to its log.
        ds.edita();
        ds.setValor(campo, valor);
        ds.grava();
    }

    // Members are built in declaration order: the folder, the connection, then the dataset and the
    // provider that refers to both.
    QTemporaryDir pasta;
    fb::Conexao conexao;
    Dataset ds{QStringLiteral("CdsPessoa")};
    ProvedorFirebird provedor{ds, conexao};
};

TEST_F(ProvedorFirebirdTest, AbreComCamposDasColunas)
{
    // Column metadata sets the fields. NOT NULL makes a field obrigatorio, VARCHAR(20) gives size
    // 20, NUMERIC(15,2) gives a Decimal of scale 2, CHAR gives TextoFixo and a text BLOB gives
    // Memo.
    ASSERT_EQ(ds.recordCount(), 3);
    const auto& campos = ds.campos();
    ASSERT_EQ(campos.size(), 6u);
    EXPECT_EQ(campos[0].tipo, TipoCampo::Inteiro);
    EXPECT_TRUE(campos[0].obrigatorio);
    EXPECT_EQ(campos[1].tamanho, 20);
    EXPECT_FALSE(campos[2].obrigatorio);
    EXPECT_EQ(campos[2].tipo, TipoCampo::Decimal);
    EXPECT_EQ(campos[2].escala, 2);
    EXPECT_EQ(campos[3].tipo, TipoCampo::Data);
    EXPECT_EQ(campos[4].tipo, TipoCampo::TextoFixo);
    EXPECT_EQ(campos[5].tipo, TipoCampo::Memo);
    // Values arrive as text: the decimal with a point and two places, the date as day/month/year,
    // and CHAR(3) padded to 'SP '.
    EXPECT_EQ(ds.valor(QStringLiteral("VALOR")), QStringLiteral("10.50"));
    EXPECT_EQ(ds.valor(QStringLiteral("DIA")), QStringLiteral("05/01/2017"));
    EXPECT_EQ(ds.valor(QStringLiteral("UF")), QStringLiteral("SP "));
    EXPECT_EQ(ds.valor(QStringLiteral("OBS")), QStringLiteral("nota longa"));
    // The text filter also works on rows loaded by the provider and leaves Bia as the current row.
    ds.setFiltro(QStringLiteral("UF = 'MG'"));
    EXPECT_EQ(ds.valor(QStringLiteral("NOME")), QStringLiteral("Bia"));
}

TEST_F(ProvedorFirebirdTest, AplicaContandoALinhaRecusadaEMantendoANoLog)
{
    Altera(QStringLiteral("OBS"), QStringLiteral("outra nota"));  // blob original stays out of the where clause
    ds.proximo();
    Altera(QStringLiteral("VALOR"), QStringLiteral("7,25"));  // NULL original: IS NULL
    ds.ultimo();
    // The log ends with five entries: two updates, the delete of row 3, a valid insert, and an
    // insert whose ID 1 clashes with the primary key.
    ds.exclui();
    ds.acrescenta();
    ds.setValor(QStringLiteral("ID"), QStringLiteral("4"));
    ds.setValor(QStringLiteral("NOME"), QStringLiteral("Davi"));
    ds.grava();
    ds.acrescenta();
    ds.setValor(QStringLiteral("ID"), QStringLiteral("1"));  // primary key taken
    ds.setValor(QStringLiteral("NOME"), QStringLiteral("Repetido"));
    ds.grava();

    fb::Transacao transacao(conexao, fb::ModoTransacao::Escrita);
    // One refused row does not stop the others from being applied in the same transaction; it is
    // counted in erros.
    const ResultadoAplicacao resultado = provedor.ApplyUpdates(transacao, QStringLiteral("PESSOA"));
    EXPECT_EQ(resultado.erros, 1);
    EXPECT_EQ(ds.alteracoesPendentes(), 5);  // the log waits for the commit
    transacao.commit();
    // Confirming the applied changes after the commit leaves only the refused insert in the log.
    // The table shows both updates, row 3 gone and row 4 added.
    ds.confirmaAlteracoes(resultado.aplicadas);

    ASSERT_EQ(ds.alteracoesPendentes(), 1);
    EXPECT_EQ(ds.alteracoes()[0].atuais[1], QStringLiteral("Repetido"));
    EXPECT_EQ(Tabela(), (QStringList{"1|Ana|10.50|SP ", "2|Bia|7.25|MG ", "4|Davi|-|-"}));

    provedor.abre();  // reopening drops what the database refused
    EXPECT_EQ(ds.alteracoesPendentes(), 0);
    EXPECT_EQ(ds.valor(QStringLiteral("OBS")), QStringLiteral("outra nota"));
}

TEST_F(ProvedorFirebirdTest, LinhaMudadaPorOutroUsuarioEUmErro)
{
    Altera(QStringLiteral("NOME"), QStringLiteral("Ana Maria"));
    ds.ultimo();
    ds.exclui();
    // These committed changes come after ds loaded rows 1 and 3, so both logged changes are now
    // stale.
    executa(QStringLiteral("UPDATE PESSOA SET VALOR = 11 WHERE ID = 1"));
    executa(QStringLiteral("UPDATE PESSOA SET UF = 'RJ' WHERE ID = 3"));

    fb::Transacao transacao(conexao, fb::ModoTransacao::Escrita);
    // The default match uses the original values, which no longer hold for either row, so both
    // count as errors.
    EXPECT_EQ(provedor.ApplyUpdates(transacao, QStringLiteral("PESSOA")).erros, 2);
    // Identified by the key alone, the same rows are written over.
    EXPECT_EQ(provedor.ApplyUpdates(transacao, QStringLiteral("PESSOA"), {QStringLiteral("ID")},
                                    ModoAtualizacao::SomenteChave)
                  .erros,
              0);
    transacao.commit();
    // Row 1 ends with the new NOME and the other user's VALOR 11, and row 3 is deleted in spite of
    // its new UF.
    EXPECT_EQ(Tabela(), (QStringList{"1|Ana Maria|11.00|SP ", "2|Bia|-|MG "}));
}

TEST_F(ProvedorFirebirdTest, RollbackDoChamadorDeixaATabelaComoEstavaETudoPendente)
{
    const QStringList antes = Tabela();
    Altera(QStringLiteral("NOME"), QStringLiteral("Nova"));
    ds.acrescenta();
    ds.setValor(QStringLiteral("ID"), QStringLiteral("9"));
    ds.setValor(QStringLiteral("NOME"), QStringLiteral("Nove"));  // left in insert state: applying posts it
    {
        fb::Transacao transacao(conexao, fb::ModoTransacao::Escrita);
        // The zero counts the writes made before the caller's rollback undoes them.
        EXPECT_EQ(provedor.ApplyUpdates(transacao, QStringLiteral("PESSOA")).erros, 0);
        transacao.rollback();
    }
    EXPECT_EQ(Tabela(), antes);
    EXPECT_EQ(ds.alteracoesPendentes(), 2);  // nothing left the log: a retry writes both
    fb::Transacao transacao(conexao, fb::ModoTransacao::Escrita);
    const ResultadoAplicacao resultado = provedor.ApplyUpdates(transacao, QStringLiteral("PESSOA"));
    transacao.commit();
    // The retry's applied changes are confirmed only after its commit.
    ds.confirmaAlteracoes(resultado.aplicadas);
    EXPECT_EQ(resultado.erros, 0);
    EXPECT_EQ(ds.alteracoesPendentes(), 0);
    EXPECT_EQ(Tabela(), (QStringList{"1|Nova|10.50|SP ", "2|Bia|-|MG ", "3|Caio|1.00|-", "9|Nove|-|-"}));
}

TEST_F(ProvedorFirebirdTest, NomeDeTabelaQueNaoEIdentificadorERecusado)
{
    fb::Transacao transacao(conexao, fb::ModoTransacao::Escrita);
    // A table name that is not a plain identifier is refused with ErroDataset.
    EXPECT_THROW(provedor.ApplyUpdates(transacao, QStringLiteral("PESSOA; DROP TABLE PESSOA")), ErroDataset);
}

}  // namespace
}  // namespace qarpa
