// The data module on real fixture databases: connections and their
// pre-connect steps, the shared runners, the settings for user and password,
// the chart auxiliary tables and the heading values.
#include "DataModuleTeste.h"

#include "data/firebird/Comando.h"
#include "data/firebird/Erros.h"
#include "fixtures/ExecutaSqlTeste.h"

#include <QFile>
#include <QRegularExpression>

namespace qarpa::teste {
namespace {

using BaseDados = DataModuleTeste;

// Ad hoc SQL goes through CdsAux.CommandText on the open connection. The fixture's version table
// holds 3654.
TEST_F(BaseDados, ConnectsToTheYearsDatabaseAndRunsAdHocStatements) {
    dm->Conexao.Open();
    dm->CdsAux.CommandText = "select nroscript from versao";
    dm->CdsAux.Open();
    EXPECT_EQ(dm->CdsAux.texto("NROSCRIPT"), "3654");
    dm->CdsAux.Close();

    // The fixed statements keep CHAR blanks and accents.
    dm->CdsCliente.Open();
    EXPECT_EQ(dm->CdsCliente.texto("CLNT1"), QString::fromUtf8("MUNICÍPIO DE VÁRZEA ALEGRE"));
    // No message box was shown by the open or by the fixed query.
    EXPECT_TRUE(gravador.caixas.empty());
}

// Statements outside a transaction take effect at once. The insert runs inside IniciaTransacao, so
// DesfazTransacao removes it and the count reads 0.
TEST_F(BaseDados, CommandsRunAtOnceOrInsideTheSharedTransaction) {
    dm->SQL("DELETE FROM DESHIS WHERE HISTO >= ?", {QString("11000")});
    dm->IniciaTransacao();
    dm->SQL("INSERT INTO QARPA_PARAM (QUAD, UG, SEQUENCIA) VALUES (?, ?, ?)", {QString("401"), QString("0"), QString("7")});
    dm->DesfazTransacao();
    dm->CdsAux.CommandText = "SELECT COUNT(*) AS N FROM QARPA_PARAM WHERE QUAD = '401'";
    dm->CdsAux.Open();
    EXPECT_EQ(dm->CdsAux.texto("N"), "0");
}

// Each pass appends, posts and applies one row. The first apply stores history 11000, and the
// second returns one refused row, which is the value left in ErrosGravacao.
TEST_F(BaseDados, AppliesAnAppendedHistoryRowAndCountsARefusedOne) {
    dm->CdsHisto.Open();
    for (const char* codigo : {"11000", "11000"}) {
        dm->CdsHisto.acrescenta();
        dm->CdsHisto.setValor("HISTO", QString(codigo));
        dm->CdsHisto.setValor("PRODU", QString::fromUtf8("Arrecadação"));
        dm->CdsHisto.grava();
        dm->ErrosGravacao = dm->CdsHisto.ApplyUpdates();
    }
    EXPECT_EQ(dm->ErrosGravacao, 1);  // the second 11000 breaks the key
    dm->CdsAux.CommandText = "SELECT PRODU FROM DESHIS WHERE HISTO = 11000";
    dm->CdsAux.Open();
    EXPECT_EQ(dm->CdsAux.texto("PRODU"), QString::fromUtf8("Arrecadação"));
}

// A refused save says why, naming the field when a value does not fit it
// (which neither the engine nor the conversion says).
TEST_F(BaseDados, ARefusedSaveNamesTheFieldAndTheReason) {
    // 1234567890123456 exceeds the 32-bit integer range of CODAUDESP. GravaAlteracoes returns
    // false, and FalhaGravacao appends the field and reason after a newline.
    dm->CdsEntidade.Open();
    dm->CdsEntidade.edita();
    dm->CdsEntidade.setValor("CODAUDESP", QString("1234567890123456"));
    EXPECT_FALSE(dm->GravaAlteracoes(dm->CdsEntidade));
    EXPECT_EQ(dm->FalhaGravacao("Erro ao alterar o(s) registro(s)!!!", dm->CdsEntidade),
              QString::fromUtf8("Erro ao alterar o(s) registro(s)!!!\no campo CODAUDESP aceita números inteiros de "
                                "-2147483648 a 2147483647 e recebeu \"1234567890123456\""));
}

// CURRENT_USER confirms that the connection logged in with Usuario_BD.
TEST_F(BaseDados, UserAndPasswordComeFromTheSettingsAndNeverShowInErrors) {
    acrescentaIni({"Usuario_BD=AUDITOR", "Senha_BD=segredo-de-teste"});
    dm->CdsAux.CommandText = "SELECT CURRENT_USER AS U FROM RDB$DATABASE";
    dm->CdsAux.Open();
    EXPECT_EQ(dm->CdsAux.texto("U").trimmed(), "AUDITOR");

    // Appended lines follow the earlier key, and the first key wins, so the database path does not
    // change. Removing the host file is what makes the reopen fail.
    acrescentaIni({"Caminho_Base_Dados=/nao/existe/"});  // ignored: the first key wins
    QFile::remove(bancos.host);
    dm->Conexao.Close();
    try {
        dm->Conexao.Open();
        FAIL() << "a missing database must not open";
    } catch (const Erro& erro) {
        // The password must not appear in the connection error text, nor must the other fixed
        // string checked.
        EXPECT_FALSE(erro.mensagem().contains("segredo-de-teste"));
        EXPECT_FALSE(erro.mensagem().contains("wtkz"));
    }
}

// An unloadable client library named by DLL throws ErroBiblioteca. It shows exactly one error box,
// records "finaliza" as the last event, and leaves the connection closed.
TEST_F(BaseDados, MissingClientLibraryShowsItsBoxEndsTheModuleAndFailsTheConnect) {
    acrescentaIni({"DLL=libnaoexiste.so"});
    EXPECT_THROW(dm->Conexao.Open(), fb::ErroBiblioteca);
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].titulo, "Erro na Base de Dados");
    EXPECT_EQ(gravador.caixas[0].icone, Icone::Erro);
    EXPECT_TRUE(gravador.caixas[0].texto.startsWith(QString::fromUtf8(
        "Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado (libnaoexiste.so) !!! "
        "\r\rSOLUÇÃO:\r")));
    EXPECT_TRUE(gravador.caixas[0].texto.endsWith(QString::fromUtf8("\r\rO Sistema será finalizado.")));
    EXPECT_EQ(gravador.eventos.back(), "finaliza");
    EXPECT_FALSE(dm->Conexao.Connected());
}

// Without the chart database the load shows one box and throws Abortado. The chart connection
// stays closed and the target dataset is not activated.
TEST_F(BaseDados, MissingChartDatabaseShowsItsBoxAndLeavesPlanoClosed) {
    QFile::remove(bancos.plano);
    Dataset destino;
    EXPECT_THROW(dm->CARREGA_TCEPCASP_ARQ("QARPAORGAO", destino), Abortado);
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].texto,
              QString::fromUtf8("Base de Dados com o plano de contas QAR PA não encontrada TCE_PCASP.FDB!!! O Sistema será finalizado."));
    EXPECT_EQ(gravador.eventos.back(), "finaliza");
    EXPECT_FALSE(dm->plano.Connected());
    EXPECT_FALSE(destino.ativo());
}

// The chart connection is opened only for the load and closed afterwards.
TEST_F(BaseDados, LoadsAChartAuxiliaryTableAndDisconnectsAfterwards) {
    dm->CARREGA_TCEPCASP_ARQ("QARPAORGAO", dm->CdsXML);
    EXPECT_TRUE(dm->CdsXML.ativo());
    EXPECT_GT(dm->CdsXML.recordCount(), 0);
    EXPECT_FALSE(dm->plano.Connected());

    // An unknown table leaves the target as it was.
    const int antes = dm->CdsXML.recordCount();
    // Loading an unknown table leaves the target untouched, with the same number of rows.
    dm->CARREGA_TCEPCASP_ARQ("NAOEXISTE", dm->CdsXML);
    EXPECT_EQ(dm->CdsXML.recordCount(), antes);
    EXPECT_TRUE(dm->Testa_Base("TCE_PCASP.FDB", "TD"));
    EXPECT_FALSE(dm->Testa_Base("NAOEXISTE.FDB", "TD"));
}

// Entity 2 gets a lowercase 't', which does not count as 'T'. Entities without an uppercase T, or
// unknown ones, get the client record's values, while entity 1 keeps its own name.
TEST_F(BaseDados, HeadingValuesOfAnEntityOrOfTheConsolidatedBody) {
    ExecutaSqlTeste(bancos.host, "UPDATE TABEMPRESA SET MNOME = 't' WHERE EMPRESA = 2; COMMIT;");
    struct Caso {
        const char* campo;
        int entidade;
        const char* esperado;
    };
    const Caso casos[] = {
        {"NOME", 1, "PREFEITURA MUNICIPAL DE VÁRZEA ALEGRE"},  // MNOME 'T': its own data
        {"ENDERECO", 3, "Praça da Matriz, 100 - Centro"},     // MNOME 'N': the client record
        {"NOME", 2, "MUNICÍPIO DE VÁRZEA ALEGRE"},             // 't' is not 'T'
        {"NOME", 0, "MUNICÍPIO DE VÁRZEA ALEGRE"},             // no such entity
        {"CNPJ", 2, "12.345.678/0001-90"},
        {"nome", 1, ""},                                        // field names are case-sensitive
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(dm->Retorna_Entidade2(caso.campo, caso.entidade), QString::fromUtf8(caso.esperado))
            << caso.campo << " " << caso.entidade;
}

// END_CGC joins the address and the CNPJ, and ANO builds the year line around MEXER.
TEST_F(BaseDados, ReportHeadingRebuildsTheCnpjAndTheYearLine) {
    dm->cdsCabRel.Open();
    EXPECT_EQ(dm->cdsCabRel.texto("END_CGC"), QString::fromUtf8("Praça da Matriz, 100 - Centro  -  CNPJ: 12.345.678/0001-90"));
    EXPECT_EQ(dm->cdsCabRel.texto("ANO"), QString::fromUtf8("Orçamento Programa     -     Exercício de  2016"));
    EXPECT_EQ(dm->cdsCabRel.texto("MEXER"), "2016");
}

// The version is four dot-separated numbers, and the caption embeds it in parentheses.
TEST(VersaoECaption, FourNumbersAndTheCaptionText) {
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+\\.\\d+$").match(TDM::VersaoExe()).hasMatch());
    EXPECT_EQ(TDM::CaptionForm(), "QAR PA - PCASP (" + TDM::VersaoExe() + ")");
}

}  // namespace
}  // namespace qarpa::teste
