// Records 010 and 020 written by hand-built runs on fixture databases: which
// assignments and allocations give lines, and what fills their fields.
#include "../../data/DataModuleTeste.h"

#include "common/Excecoes.h"
#include "export/registros/Registros.h"

#include <QFile>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace qarpa::teste {
namespace {

struct StatusFechado {
    int registros;
    ImagemStatus imagem;
};

// Records what the run reports; asks to cancel once the line bar reaches
// `cancelaNaLinha` (never when negative).
class ObservadorGravado : public ObservadorExportacao {
public:
    std::vector<QString> abertos;
    std::vector<StatusFechado> fechados;
    std::vector<std::pair<int, int>> linhas;
    bool cancelado = false;
    int cancelaNaLinha = -1;

    void linhaMemo(const QString&) override { ADD_FAILURE() << "records 010 and 020 add nothing to the memo"; }
    void statusAberto(const QString& legenda) override { abertos.push_back(legenda); }
    void statusFechado(int registros, const QString&, ImagemStatus imagem) override {
        fechados.push_back({registros, imagem});
    }
    void statusFalhou() override {}
    void progressoTipos(int, int) override {}
    void progressoLinhas(int feitas, int total) override {
        linhas.emplace_back(feitas, total);
        if (feitas == cancelaNaLinha) cancelado = true;
    }
    bool cancelamentoPedido() override { return cancelado; }
};

// One run state set as the run sets it before record 010: record 000 already
// written as line 1.
class Registros010020 : public DataModuleTeste {
protected:
    void prepara(const QString& referencia, const QString& entidade) {
        dados = {};
        dados.Referencia = referencia;
        dados.Ano = "2016";
        dados.Entidade = entidade;
        const std::map<QString, std::pair<QString, QString>> datas{{"401", {"01.01.2016", "30.04.2016"}},
                                                                   {"402", {"01.05.2016", "31.08.2016"}},
                                                                   {"403", {"01.09.2016", "31.12.2016"}},
                                                                   {"999", {"01.01.2016", "31.12.2016"}}};
        if (datas.contains(referencia)) std::tie(dados.Inicio, dados.Fim) = datas.at(referencia);
        caminho = raiz.filePath("SAIDA.TXT");
        arquivo = std::make_unique<ArquivoExportacao>(caminho);
        arquivo->escreveLinha(QString(1199, ' ') + '*');
        andamento = std::make_unique<AndamentoExportacao>(observador);
        saida = std::make_unique<SaidaRegistros>(SaidaRegistros{*arquivo, *andamento, 1, 0});
    }

    // The lines after the stand-in record 000.
    std::vector<QString> linhasEscritas() {
        arquivo->conclui();
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
        std::vector<QString> linhas;
        for (const QByteArray& bytes : arquivo.readAll().split('\n').mid(1)) {
            if (bytes.isEmpty()) continue;
            EXPECT_TRUE(bytes.endsWith('\r'));
            linhas.push_back(QString::fromLatin1(bytes.chopped(1)));  // the letters used are the same in 1252
        }
        return linhas;
    }

    // Characters `posicao` (from 1) to posicao + tamanho - 1 of every line.
    static std::vector<QString> campo(const std::vector<QString>& linhas, int posicao, int tamanho) {
        std::vector<QString> valores;
        for (const QString& linha : linhas) valores.push_back(linha.mid(posicao - 1, tamanho));
        return valores;
    }

    ObservadorGravado observador;
    DadosExportacao dados;
    std::unique_ptr<ArquivoExportacao> arquivo;
    std::unique_ptr<AndamentoExportacao> andamento;
    std::unique_ptr<SaidaRegistros> saida;
    QString caminho;
};

// ---- record 010 ----

struct CasoPessoas {
    const char* referencia;
    const char* entidade;
    std::vector<QString> cpfs;   // in file order: authorisers, then accountants
    std::vector<QString> codigos;
    QString esfera;
    QString periodo;             // positions 37 to 52
};

TEST_F(Registros010020, PersonsOfThePeriodAndEntityInUnionOrder) {
    const std::vector<CasoPessoas> casos{
        {"402", "0",
         {"12345678909", "34567891228", "56789123482", "23456789173", "45678912364", "67891234582"},
         {"0000001101", "0000001102", "0000001103", "0000001101", "0000001102", "0000001103"}, "1",
         "0105201631082016"},
        {"402", "2", {"34567891228", "45678912364"}, {"0000001102", "0000001102"}, "2", "0105201631082016"},
        {"401", "3", {"56789123482", "67891234582"}, {"0000001103", "0000001103"}, "1", "0101201630042016"},
        // the budget law takes any term of its period and fixed dates
        {"901", "1", {"12345678909", "23456789173"}, {"0000001101", "0000001101"}, "1", "0101201630042016"},
    };
    for (const CasoPessoas& caso : casos) {
        SCOPED_TRACE(std::string(caso.referencia) + " entity " + caso.entidade);
        observador = {};
        prepara(caso.referencia, caso.entidade);
        Registro_010(dados, *dm, *saida);
        const std::vector<QString> linhas = linhasEscritas();
        EXPECT_EQ(campo(linhas, 26, 11), caso.cpfs);
        EXPECT_EQ(campo(linhas, 16, 10), caso.codigos);
        EXPECT_EQ(campo(linhas, 15, 1), std::vector<QString>(linhas.size(), caso.esfera));
        EXPECT_EQ(campo(linhas, 37, 16), std::vector<QString>(linhas.size(), caso.periodo));
        EXPECT_EQ(saida->Sequencia, 1 + int(caso.cpfs.size()));
        ASSERT_EQ(observador.fechados.size(), 1u);
        EXPECT_EQ(observador.fechados[0].registros, int(caso.cpfs.size()));
    }
}

TEST_F(Registros010020, EveryFieldOfAPersonLine) {
    prepara("401", "3");
    Registro_010(dados, *dm, *saida);
    const std::vector<QString> linhas = linhasEscritas();
    ASSERT_EQ(linhas.size(), 2u);
    const QString diretor = QString::fromUtf8(
        "010" "0000000002" " " "1" "0000001103" "56789123482" "01012016" "30042016" "1")
        + QString::fromUtf8("SEBASTIÃO RIBEIRO LIMA").leftJustified(50) + QString("DIRETOR DO SAAE").leftJustified(30)
        + "00000000000005678912" + QString("SSP/MT").leftJustified(20) + "05112010"
        + QString("Av. Brasil, 455").leftJustified(50) + QString::fromUtf8("Jardim Ipê").leftJustified(20)
        + QString::fromUtf8("Várzea Alegre").leftJustified(20) + "78000400" + "MT" + "0000000000" + "6533219000"
        + "6599001122" + QString("saae@varzeaalegre.mt.gov.br").leftJustified(100) + QString(788, ' ') + "*";
    EXPECT_EQ(linhas[0], diretor);
    // The accountant has no identity, issue date or phones: zeros, blanks and the zero date.
    EXPECT_EQ(linhas[1].mid(3, 10), "0000000003");
    EXPECT_EQ(linhas[1].mid(52, 1), "2");
    EXPECT_EQ(linhas[1].mid(133, 20), QString(20, '0'));
    EXPECT_EQ(linhas[1].mid(153, 20), QString(20, ' '));
    EXPECT_EQ(linhas[1].mid(173, 8), "30121899");
    EXPECT_EQ(linhas[1].mid(281, 30), QString(30, '0'));
    EXPECT_EQ(linhas[1].size(), 1200);

    EXPECT_EQ(observador.abertos, std::vector<QString>{"010 - Ordenadores/Contadores"});
    EXPECT_EQ(observador.linhas, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(observador.fechados[0].imagem, ImagemStatus::Sucesso);
}

// Terms that only start or end inside the period count; a person assigned
// twice or to two entities gives one line per assignment.
TEST_F(Registros010020, TermsMustStartOrEndInsideThePeriod) {
    dm->SQL("INSERT INTO QARPA_RELCARGO (CODIGO, DATAINICIO, DATAFIM, QUADR, EMPRESA) "
            "VALUES (1, '2016-04-01', '2016-09-30', 402, 1)");  // spans the whole period
    dm->SQL("INSERT INTO QARPA_RELCARGO (CODIGO, DATAINICIO, DATAFIM, QUADR, EMPRESA) "
            "VALUES (1, '2016-07-01', '2016-12-31', 402, 1)");  // starts inside
    dm->SQL("INSERT INTO QARPA_RELCARGO (CODIGO, DATAINICIO, DATAFIM, QUADR, EMPRESA) "
            "VALUES (1, '2016-05-01', '2016-08-31', 402, 2)");  // authoriser of a second entity
    dm->SQL("INSERT INTO QARPA_RELCARGO (CODIGO, DATAINICIO, DATAFIM, QUADR, EMPRESA) "
            "VALUES (1, '2016-05-01', '2016-08-31', 403, 1)");  // another period
    prepara("402", "0");
    Registro_010(dados, *dm, *saida);
    const std::vector<QString> linhas = linhasEscritas();
    std::vector<QString> joao;
    for (const QString& linha : linhas)
        if (linha.mid(25, 11) == "12345678909") joao.push_back(linha.mid(15, 10));
    EXPECT_EQ(joao, (std::vector<QString>{"0000001101", "0000001101", "0000001102"}));
    EXPECT_EQ(linhas.size(), 8u);
}

// With a chosen entity the assignments count only when the entity has
// allocations: executed ones for the four-month files, proposed ones for 901.
TEST_F(Registros010020, ChosenEntityNeedsAllocationsOfItsBudget) {
    dm->SQL("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, TIPO_TCE) VALUES (4, 'FUNDO', '1', 1104, 1)");
    dm->SQL("INSERT INTO DESDIS (FICHA, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO, EXTRA) VALUES (401, 4, '0', '1', '01', 'N')");
    dm->SQL("INSERT INTO QARPA_RELCARGO (CODIGO, DATAINICIO, DATAFIM, QUADR, EMPRESA) VALUES (1, '2016-01-01', '2016-04-30', 401, 4)");
    dm->SQL("INSERT INTO QARPA_RELCARGO (CODIGO, DATAINICIO, DATAFIM, QUADR, EMPRESA) VALUES (1, '2016-01-01', '2016-01-01', 901, 4)");
    const std::vector<std::pair<const char*, int>> casos{{"401", 1}, {"901", 0}};
    for (const auto& [referencia, esperadas] : casos) {
        SCOPED_TRACE(referencia);
        observador = {};
        prepara(referencia, "4");
        Registro_010(dados, *dm, *saida);
        EXPECT_EQ(linhasEscritas().size(), size_t(esperadas));
        EXPECT_EQ(observador.fechados[0].imagem, esperadas ? ImagemStatus::Sucesso : ImagemStatus::Vazio);
    }
}

TEST_F(Registros010020, PersonsIgnoreACancelAndABadPeriodDateFailsBeforeAnyLine) {
    prepara("402", "1");
    observador.cancelado = true;
    Registro_010(dados, *dm, *saida);
    EXPECT_TRUE(observador.abertos.empty());  // no status row once a cancel was asked
    ASSERT_EQ(observador.fechados.size(), 1u);
    EXPECT_EQ(observador.fechados[0].registros, 2);

    observador = {};
    prepara("402", "1");
    dados.Fim = "31.02.2016";
    try {
        Registro_010(dados, *dm, *saida);
        FAIL() << "a date that does not exist must not pass";
    } catch (const ErroConversao& erro) {
        EXPECT_EQ(erro.mensagem(), "'31/02/2016' is not a valid date");
    }
    EXPECT_TRUE(linhasEscritas().empty());
}

// ---- record 020 ----

struct CasoFontes {
    const char* entidade;
    std::vector<QString> fontes;  // positions 15 to 35: sphere, court code, source code
};

TEST_F(Registros010020, SourcesOfTheBudgetAllocations) {
    const std::vector<CasoFontes> casos{
        {"0",
         {"100000011010101000101", "100000011010101000103", "100000011010101000104", "100000011010101000105",
          "200000011020101000201", "100000011030104000301", "100000011010205000102"}},
        {"2", {"200000011020101000201"}},
        {"3", {"100000011030104000301"}},  // 302 is extra-budget
    };
    for (const CasoFontes& caso : casos) {
        SCOPED_TRACE(caso.entidade);
        observador = {};
        prepara("401", caso.entidade);
        Registro_020(dados, *dm, *saida);
        const std::vector<QString> linhas = linhasEscritas();
        EXPECT_EQ(campo(linhas, 15, 21), caso.fontes);
        EXPECT_EQ(saida->Sequencia, 1 + int(caso.fontes.size()));
        EXPECT_EQ(observador.fechados[0].registros, int(caso.fontes.size()));
    }
}

TEST_F(Registros010020, EveryFieldOfASourceLineAndTheDescriptionCut) {
    prepara("999", "1");
    Registro_020(dados, *dm, *saida);
    const std::vector<QString> linhas = linhasEscritas();
    ASSERT_EQ(linhas.size(), 5u);
    EXPECT_EQ(linhas[0], "020" "0000000002" " " "1" "0000001101" "0101000101" + QString("GERAL").leftJustified(60)
                             + QString(1104, ' ') + "*");
    EXPECT_EQ(linhas[4].mid(35, 60),
              QString::fromUtf8("TRANSFERÊNCIAS DO FUNDEB - APLICAÇÃO NA REMUNERAÇÃO DOS PROF"));
    EXPECT_EQ(observador.abertos, std::vector<QString>{"020 - Fontes de Recurso"});
    EXPECT_EQ(observador.linhas.front(), std::make_pair(0, 5));
    EXPECT_EQ(observador.linhas.back(), std::make_pair(5, 5));
}

TEST_F(Registros010020, SourceWithoutUsageAndGroupTakesTheirDefaults) {
    dm->SQL("INSERT INTO DESDIS (FICHA, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO, EXTRA) VALUES (7, 3, NULL, NULL, '04', 'N')");
    prepara("401", "3");
    Registro_020(dados, *dm, *saida);
    EXPECT_EQ(campo(linhasEscritas(), 26, 10), (std::vector<QString>{"0104000007", "0104000301"}));
}

TEST_F(Registros010020, NonNumericSourceIsAConversionError) {
    dm->SQL("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('X1', 'INVALIDA')");
    dm->SQL("INSERT INTO DESDIS (FICHA, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO, EXTRA) VALUES (9, 2, '0', '1', 'X1', 'N')");
    prepara("401", "2");
    try {
        Registro_020(dados, *dm, *saida);
        FAIL() << "a source that is not a number must not pass";
    } catch (const ErroConversao& erro) {
        EXPECT_EQ(erro.mensagem(), "'01X1' is not a valid integer value");
    }
}

TEST_F(Registros010020, CancelStopsBeforeTheNextSourceLine) {
    prepara("401", "0");
    observador.cancelaNaLinha = 2;
    EXPECT_THROW(Registro_020(dados, *dm, *saida), Abortado);
    EXPECT_EQ(linhasEscritas().size(), 2u);
    EXPECT_TRUE(observador.fechados.empty());
}

}  // namespace
}  // namespace qarpa::teste
