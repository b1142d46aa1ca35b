// The pre-checks on fixture databases: each failure is listed in the memo,
// stops the run before any file is touched, and the other checks still run.
#include "ExecucaoTeste.h"

#include "export/execucao/PreChecagensAno.h"

#include "../../common/ImprimeQString.h"

#include <QDir>
#include <QFile>

namespace qarpa::teste {
namespace {

const QString CaixaCancelada = QString::fromUtf8("Operação Cancelada!\r\rExistem erros que devem ser corrigidos!!!");

struct CasoFalha {
    const char* nome;
    const char* referencia;
    std::vector<const char*> sql;  // the fixture change
    const char* linha;             // the memo line expected, UTF-8
};

void PrintTo(const CasoFalha& caso, std::ostream* saida) { *saida << caso.nome; }

class PreChecagem : public ExecucaoTeste, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(PreChecagem, FailureIsListedAndLeavesTheExistingFileUntouched) {
    const CasoFalha& caso = GetParam();
    for (const char* sql : caso.sql) dm->SQL(QString::fromUtf8(sql));
    const QString item = ItemReferencia(caso.referencia);
    const QString arquivo = destino + (QString(caso.referencia) == "901" ? "/LOA.TXT" : "/1QUADRIMESTRE.TXT");
    {
        QFile anterior(arquivo);
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("entregue antes");
    }

    EXPECT_EQ(exporta(item, 1), ResultadoExportacao::PreChecagemFalhou);

    const QString esperada = QString::fromUtf8(caso.linha);
    const qsizetype onde = gravador.memo.indexOf(esperada);
    ASSERT_GE(onde, 0) << gravador.memo.join("|").toStdString();
    ASSERT_LT(onde + 1, gravador.memo.size());
    EXPECT_EQ(gravador.memo[onde + 1], "");
    EXPECT_EQ(gravador.memo.size(), 2) << "one failure, one line and its empty line";
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0], (CaixaMensagem{QString::fromUtf8("Atenção"), CaixaCancelada, Icone::Aviso}));
    EXPECT_TRUE(gravador.status.isEmpty());

    QFile anterior(arquivo);
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), "entregue antes");
    EXPECT_EQ(QDir(destino).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(sequenciaGravada(caso.referencia, "1"), -1);
}

INSTANTIATE_TEST_SUITE_P(
    UmaFalhaPorCaso, PreChecagem,
    ::testing::Values(
        CasoFalha{"I0001", "401", {"UPDATE CADCLI SET COD_MUNIC = NULL"},
                  "Erro: I.0001 - Código do Município deve ser Informado!!!\rClique no botão Cod.Municipio e informe!!!"},
        CasoFalha{"I0003", "401", {"UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 2"},
                  "Erro: I.0003 - Código do QAR deve ser informado para a Entidade 2-CÂMARA MUNICIPAL DE VÁRZEA "
                  "ALEGRE!!!\rClique no botão Entidades e informe!!!"},
        CasoFalha{"I0005", "401", {"UPDATE TABEMPRESA SET TIPO_TCE = NULL WHERE EMPRESA = 3"},
                  "Erro: I.0005 - Código do Tipo de Entidade deve ser informado 3-SERVIÇO AUTÔNOMO DE ÁGUA E "
                  "ESGOTO!!!\rClique no botão Entidades e informe!!!"},
        CasoFalha{"I0006", "401", {"UPDATE RECORC_DEDUCOES SET COD_TCE = NULL WHERE FICHA = 601"},
                  "Erro: I.0006 - Existem os Códigos de Receita do Fundeb sem a correlação com as Receitas do "
                  "QAR!!! \rClique no botão Receitas e efetue o acerto!!!"},
        CasoFalha{"I0007", "401", {"DELETE FROM CONDIA_TCE WHERE IE IN (0, 1)"},
                  "Erro: I.0007 - Lançamento de Abertura Patrimonial do Diario PCASP não efetuado!!! "},
        CasoFalha{"I0008", "401", {"UPDATE CONDIA_TCE SET DEBIT = DEBIT + 0.01 WHERE SEQUENCIA = 5"},
                  "Erro: I.0008 - O total de Débitos e Créditos da Abertura Patrimonial estão diferentes!!! "},
        CasoFalha{"I0009", "901", {"DELETE FROM CONDIA_TCE WHERE IE = 2"},
                  "Erro: I.0009 - Lançamento de Abertura Orçamentária do Diario PCASP não efetuado!!! "},
        CasoFalha{"I0010", "901", {"UPDATE CONDIA_TCE SET CREDI = CREDI + 100 WHERE SEQUENCIA = 8"},
                  "Erro: I.0010 - O total de Débitos e Créditos da Abertura Orçamentária estão diferentes!!! "}),
    [](const auto& info) { return std::string(info.param.nome); });

using PreChecagens = ExecucaoTeste;

TEST_F(PreChecagens, EveryCheckRunsAfterAFailureAndTheBudgetLawSkipsThePatrimonialOpening) {
    dm->SQL("UPDATE TABEMPRESA SET CODAUDESP = NULL, TIPO_TCE = NULL WHERE EMPRESA = 1");
    dm->SQL("DELETE FROM CONDIA_TCE WHERE IE IN (0, 1, 2)");
    EXPECT_EQ(exporta(ItemReferencia("401"), 0), ResultadoExportacao::PreChecagemFalhou);
    QStringList codigos;
    for (const QString& linha : gravador.memo)
        if (!linha.isEmpty()) codigos << linha.mid(6, 6);
    EXPECT_EQ(codigos, (QStringList{"I.0003", "I.0005", "I.0007", "I.0009"}));

    EXPECT_EQ(exporta(ItemReferencia("901"), 0), ResultadoExportacao::PreChecagemFalhou);
    EXPECT_EQ(gravador.memo.filter("I.0007").size(), 0);
    EXPECT_EQ(gravador.memo.filter("I.0009").size(), 1);
}

TEST_F(PreChecagens, PersonChecksFailOnlyForAnEntityWithNobodyAssignedForThePeriod) {
    // Entity 3 keeps only its accountant for 401: no person check fails.
    dm->SQL("DELETE FROM QARPA_RELCARGO WHERE EMPRESA = 3 AND QUADR = 401 AND CODIGO IN "
            "(SELECT CODIGO FROM QARPA_CARGOS WHERE TIPO = 1)");
    dm->SQL("DELETE FROM QARPA_RELCARGO WHERE EMPRESA = 2 AND QUADR = 401");
    EXPECT_EQ(exporta(ItemReferencia("401"), 0), ResultadoExportacao::PreChecagemFalhou);
    EXPECT_EQ(gravador.memo,
              (QStringList{QString::fromUtf8("Erro: I.0011 - Não foi definido Ordenador de Despesa para a Entidade: "
                                             "2-CÂMARA MUNICIPAL DE VÁRZEA ALEGRE para a Referencia 401 - 1º "
                                             "QUADRIMESTRE !!! "),
                           "",
                           QString::fromUtf8("Erro: I.0012 - Não foi definido Contador para a Entidade: 2-CÂMARA "
                                             "MUNICIPAL DE VÁRZEA ALEGRE para a Referencia 401 - 1º QUADRIMESTRE !!! "),
                           ""}));
}

TEST_F(PreChecagens, WithoutAPeriodEveryEntityLacksBothPersons) {
    EXPECT_EQ(exporta(QString(), 0), ResultadoExportacao::PreChecagemFalhou);
    EXPECT_EQ(gravador.memo.filter("I.0011").size(), 3);
    EXPECT_EQ(gravador.memo.filter("I.0012").size(), 3);
    EXPECT_TRUE(gravador.memo.contains(QString::fromUtf8(
        "Erro: I.0012 - Não foi definido Contador para a Entidade: 1-PREFEITURA MUNICIPAL DE VÁRZEA ALEGRE para a "
        "Referencia  !!! ")));
}

TEST_F(PreChecagens, TheChartAuxiliaryTableIsLoadedAndLeftClosed) {
    EXPECT_EQ(exporta(QString(), 0), ResultadoExportacao::PreChecagemFalhou);
    EXPECT_FALSE(dm->CdsXML.ativo());
    EXPECT_TRUE(dm->CdsXML.filtro().isEmpty());
    EXPECT_FALSE(dm->CdsXML.campos().empty()) << "QARPAORGAO was loaded";
}

// The stored accounting sequences, the only table an export run writes.
QStringList SequenciasGravadas(TDM& dm) {
    DatasetCliente& consulta = dm.CdsAux;
    consulta.Close();
    consulta.CommandText = "SELECT QUAD, UG, SEQUENCIA FROM QARPA_PARAM ORDER BY QUAD, UG";
    consulta.Params.clear();
    consulta.Open();
    QStringList linhas;
    for (consulta.primeiro(); !consulta.eof(); consulta.proximo())
        linhas << consulta.texto("QUAD") + "/" + consulta.texto("UG") + "/" + consulta.texto("SEQUENCIA");
    consulta.Close();
    return linhas;
}

TEST_F(PreChecagens, TheYearFindsTheOnePeriodOfTheOneEntityWithAProblemAndWritesNothing) {
    EXPECT_TRUE(PreChecagensDoAno(*dm).empty());
    ASSERT_EQ(exporta(ItemReferencia("901"), 0), ResultadoExportacao::Sucesso);
    QFile::remove(destino + "/LOA.TXT");
    dm->SQL("DELETE FROM QARPA_RELCARGO WHERE EMPRESA = 2 AND QUADR = 402");
    const QStringList sequencias = SequenciasGravadas(*dm);
    ASSERT_FALSE(sequencias.isEmpty());

    const std::vector<ProblemaPreChecagem> problemas = PreChecagensDoAno(*dm);
    ASSERT_EQ(problemas.size(), 2u);
    const LigacaoCadastro cargos{TipoCadastro::Cargos, 2, "402"};
    for (const auto& [problema, codigo] : {std::pair{problemas[0], "I.0011"}, std::pair{problemas[1], "I.0012"}}) {
        EXPECT_EQ(problema.referencia, "402");
        EXPECT_EQ(problema.entidade, 2);
        EXPECT_EQ(problema.codigo, codigo);
        EXPECT_EQ(problema.cadastro, cargos);
    }
    EXPECT_EQ(TextoProblemaPreChecagem(problemas[0]),
              QString::fromUtf8("402 - 2º QUADRIMESTRE | 0002 - CÂMARA MUNICIPAL DE VÁRZEA ALEGRE | I.0011 | Não foi "
                                "definido Ordenador de Despesa para a Entidade: 2-CÂMARA MUNICIPAL DE VÁRZEA ALEGRE para "
                                "a Referencia 402 - 2º QUADRIMESTRE !!! | Cargos"));
    EXPECT_EQ(SequenciasGravadas(*dm), sequencias);
    EXPECT_TRUE(QDir(destino).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(gravador.memo.isEmpty());
}

// Each period gets the checks that apply to it: the budget law has no
// patrimonial opening; the municipality-wide checks repeat in every period.
TEST_F(PreChecagens, TheYearListsEachPeriodsOwnChecksInTheOrderOfTheExercise) {
    dm->SQL("UPDATE CADCLI SET COD_MUNIC = NULL");
    dm->SQL("DELETE FROM CONDIA_TCE WHERE IE IN (0, 1)");
    QStringList achados;
    for (const ProblemaPreChecagem& problema : PreChecagensDoAno(*dm))
        achados << problema.referencia + " " + problema.codigo + " " + TextoProblemaPreChecagem(problema).section(" | ", 4);
    const QString municipio = QString::fromUtf8("I.0001 Cód.Municipio");
    const QString abertura = QString::fromUtf8("I.0007 lançamentos de abertura do Diário PCASP, na contabilidade");
    EXPECT_EQ(achados, (QStringList{"901 " + municipio, "401 " + municipio, "401 " + abertura, "402 " + municipio,
                                    "402 " + abertura, "403 " + municipio, "403 " + abertura, "999 " + municipio,
                                    "999 " + abertura}));
}

}  // namespace
}  // namespace qarpa::teste
