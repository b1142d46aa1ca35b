// Writing the tenders' court numbers on a fixture database: the right table
// per tender, only the values changed, typed values stored exactly, and all
// or nothing.
#include "../data/DataModuleTeste.h"

#include "common/Excecoes.h"
#include "fixtures/ExecutaSqlTeste.h"
#include "registers/nucleo/Licitacoes.h"

namespace qarpa::teste {
namespace {

// Each test starts with the tender list open over the data module's connection and transaction, so
// edits to it stay pending until GravaLicitacoes writes them.
class LicitacoesTest : public DataModuleTeste {
protected:
    void SetUp() override {
        DataModuleTeste::SetUp();
        lista = std::make_unique<DatasetCliente>(QStringLiteral("CdsLicit"), dm->Conexao, dm->Transacao);
        lista->CommandText = SqlCadastroLicitacoes();
        lista->Open();
    }
    // The list uses the module's connection and transaction, so it is dropped before the module is
    // torn down.
    void TearDown() override {
        lista.reset();
        DataModuleTeste::TearDown();
    }
    // Finds the row by NLICITACAO, or fails the test and returns early, then posts the new value
    // to the list only; nothing reaches the database here.
    void altera(int nlicitacao, const char* campo, const QString& valor) {
        ASSERT_TRUE(lista->localiza(QStringLiteral("NLICITACAO"), {QString::number(nlicitacao)}));
        lista->edita();
        lista->setValor(QString::fromLatin1(campo), valor);
        lista->grava();
    }
    // No check for an empty result is made, so each query must return a row; NULL reads as
    // "<null>".
    QString le(const QString& sql) {
        dm->CdsAux.Close();
        dm->CdsAux.CommandText = sql;
        dm->CdsAux.Params.clear();
        dm->CdsAux.Open();
        const QString valor = dm->CdsAux.valor(0).value_or(QStringLiteral("<null>"));
        dm->CdsAux.Close();
        return valor;
    }
    std::unique_ptr<DatasetCliente> lista;
};

TEST_F(LicitacoesTest, ListShowsTheModalityAndTheStoredValues) {
    EXPECT_EQ(lista->recordCount(), 3);
    lista->primeiro();
    EXPECT_EQ(lista->texto("DESCMODLIC").trimmed(), QString::fromUtf8("PREGÃO PRESENCIAL"));
    EXPECT_EQ(lista->texto("NUMMODALIDADE"), QStringLiteral("12/2016"));
    EXPECT_EQ(lista->texto("PROCESSO"), QStringLiteral("2016.000045"));
    EXPECT_EQ(lista->texto("OBS"), QString::fromUtf8("Pregão presencial de material de expediente."));
}

// Three rows are edited, but the result is 2: row 3's erased PROCESSO is not written. The trailing
// space in CODTCE is kept, and CADLIC gets no CODTCE.
TEST_F(LicitacoesTest, ChangedValuesGoToCadlicByNumlicOrToCadlicitacao) {
    const QString digitado = QStringLiteral("12/2016-A 'B'");
    altera(1, "PROCESSO", digitado);  // NUMLIC 1: CADLIC
    altera(2, "CODTCE", QStringLiteral("5108402016000078 "));
    altera(3, "PROCESSO", QString());  // erased: the stored value stays

    EXPECT_EQ(GravaLicitacoes(*dm, *lista), 2);
    EXPECT_EQ(le("SELECT PROCESSO FROM CADLIC WHERE NUMLIC = 1"), digitado);
    EXPECT_EQ(le("SELECT PROCESSO FROM CADLICITACAO WHERE NLICITACAO = 1"), QStringLiteral("2016.000045"));
    EXPECT_EQ(le("SELECT CODTCE FROM CADLICITACAO WHERE NLICITACAO = 2"), QStringLiteral("5108402016000078 "));
    EXPECT_EQ(le("SELECT PROCESSO FROM CADLICITACAO WHERE NLICITACAO = 3"), QStringLiteral("2016.000012"));
    EXPECT_EQ(le("SELECT COUNT(*) FROM CADLIC WHERE CODTCE IS NOT NULL"), QStringLiteral("0"));
}

// A value typed and then erased, or set to what it already was, counts as unchanged, so both saves
// return 0.
TEST_F(LicitacoesTest, UnchangedRowsCostNoStatement) {
    EXPECT_EQ(GravaLicitacoes(*dm, *lista), 0);
    altera(2, "PROCESSO", QStringLiteral("X"));
    altera(2, "PROCESSO", QString());  // typed and erased again
    altera(3, "CODTCE", lista->texto("CODTCE"));  // the same value again
    EXPECT_EQ(GravaLicitacoes(*dm, *lista), 0);
}

TEST_F(LicitacoesTest, ARefusedUpdateStoresNothingAndKeepsTheChanges) {
    // The list and the connection are closed before the constraint is added as the owner, then the
    // list is opened again.
    lista->Close();
    dm->Conexao.Close();
    ExecutaSqlTeste(bancos.host, "ALTER TABLE CADLICITACAO ADD CONSTRAINT CK_TESTE CHECK (CODTCE <> 'RECUSADO');");
    lista->Open();
    altera(2, "PROCESSO", QStringLiteral("2016.000078"));
    altera(3, "CODTCE", QStringLiteral("RECUSADO"));

    // Row 2's update is valid and comes first, yet it stays NULL: the failure on row 3 drops the
    // whole transaction, and both changes remain pending.
    EXPECT_THROW(GravaLicitacoes(*dm, *lista), Erro);
    EXPECT_FALSE(dm->Transacao.has_value());
    EXPECT_EQ(le("SELECT PROCESSO FROM CADLICITACAO WHERE NLICITACAO = 2"), QStringLiteral("<null>"));
    EXPECT_EQ(lista->alteracoesPendentes(), 2);

    // Once row 3 holds an accepted value, both pending changes are written in one save.
    altera(3, "CODTCE", QStringLiteral("ACEITO"));
    EXPECT_EQ(GravaLicitacoes(*dm, *lista), 2);
    EXPECT_EQ(le("SELECT PROCESSO FROM CADLICITACAO WHERE NLICITACAO = 2"), QStringLiteral("2016.000078"));
    EXPECT_EQ(le("SELECT CODTCE FROM CADLICITACAO WHERE NLICITACAO = 3"), QStringLiteral("ACEITO"));
}

}  // namespace
}  // namespace qarpa::teste
