// The reports as spreadsheets, read back with a strict CSV reader: on
// fixture databases every row holds the amounts the layout draws on the
// same line, the headings name the columns as printed; the bytes are what a
// spreadsheet set to Brazilian Portuguese opens with a double click; awkward
// names keep their row whole; a failed write leaves no file.
#include "../../common/ImprimeQString.h"
#include "../AplicacaoGui.h"
#include "../RelatorioTeste.h"
#include "LeitorCsv.h"

#include "common/Excecoes.h"
#include "reports/layouts/LayoutMapaLeisDecretos.h"
#include "reports/layouts/LayoutRREO07.h"
#include "reports/layouts/LayoutRepasses.h"
#include "reports/planilha/PlanilhasRelatorios.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace qarpa::teste {
namespace {

using namespace relatorio;

const auto* const ambiente = ::testing::AddGlobalTestEnvironment(new AplicacaoGui);

// The lines above the table, the blank line and the heading row.
constexpr size_t LinhasAntesDosDados = 5;

QByteArray Bytes(const QString& arquivo) {
    QFile leitura(arquivo);
    EXPECT_TRUE(leitura.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    return leitura.readAll();
}

// The file read back: the byte-order mark checked and dropped.
std::vector<QStringList> Registros(const QString& arquivo) {
    const QByteArray bytes = Bytes(arquivo);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    return LeCsv(QString::fromUtf8(bytes.mid(3)));
}

// An amount as the layout draws it ("-1.234,56") or as the spreadsheet holds
// it ("-1234,56"); nothing for a blank.
std::optional<Decimal> Quantia(QString texto) {
    if (texto.isEmpty()) return std::nullopt;
    return Decimal::Converte(texto.remove(QLatin1Char('.')));
}

class Planilhas : public RelatorioTeste {
protected:
    std::vector<QStringList> grava(const Planilha& planilha) {
        const QString arquivo = pasta.filePath("relatorio.csv");
        GravaPlanilha(planilha, arquivo);
        return Registros(arquivo);
    }

    // The data rows hold, column by column from `primeira`, the amounts
    // drawn under those field names on the same detail line; with `totais`
    // the last row holds the drawn "Total" + field.
    static void ConfereValoresDesenhados(const std::vector<QStringList>& registros, const Documento& documento,
                                         const std::vector<QString>& campos, int primeira, bool totais) {
        const size_t linhas = registros.size() - LinhasAntesDosDados - (totais ? 1 : 0);
        for (size_t c = 0; c < campos.size(); ++c) {
            SCOPED_TRACE(campos[c].toStdString());
            const std::vector<ItemDesenhado> desenhados = documento.itens(campos[c]);
            ASSERT_EQ(desenhados.size(), linhas);
            const qsizetype coluna = primeira + qsizetype(c);
            for (size_t l = 0; l < linhas; ++l) {
                const QStringList& registro = registros[LinhasAntesDosDados + l];
                EXPECT_EQ(Quantia(registro.value(coluna)), Quantia(desenhados[l].texto)) << "line " << l;
                EXPECT_FALSE(registro.value(coluna).contains(QLatin1Char('.'))) << "no thousands point";
            }
            if (totais) {
                const std::vector<ItemDesenhado> total = documento.itens("Total" + campos[c]);
                ASSERT_EQ(total.size(), 1u);
                EXPECT_EQ(registros.back().first(), "Total");
                EXPECT_EQ(Quantia(registros.back().value(coluna)), Quantia(total[0].texto));
            }
        }
    }

    static std::vector<QString> Campos(std::span<const char* const> nomes) {
        return {nomes.begin(), nomes.end()};
    }

    QTemporaryDir pasta;
};

TEST_F(Planilhas, Annex7HoldsEveryDrawnLineAndOrganNamesWithSeparatorsQuotesAndLineBreaks) {
    CarregaRestosAPagar(bancos);
    const std::vector<std::pair<const char*, QString>> nomes = {
        {"0101", QStringLiteral("CÂMARA; MESA DIRETORA")},
        {"0201", QStringLiteral("GABINETE \"DO\" PREFEITO")},
        {"0202", QStringLiteral("SECRETARIA\r\nDE EDUCAÇÃO")},
    };
    for (const auto& [orgao, nome] : nomes)
        dm->SQL("UPDATE TABORGAO SET NOME = ? WHERE PODER || ORGAO = ?", {nome, QString::fromLatin1(orgao)});
    const PeriodoRelatorio periodo{"01.01.2016", "31.03.2016"};
    dm->Conexao.Open();
    const RelatorioRREO07 relatorio = ExecutaRREO07(*dm, periodo);

    const std::vector<QStringList> registros = grava(PlanilhaRREO07(relatorio, periodo));

    EXPECT_EQ(registros[0], QStringList{TituloRREO07});
    EXPECT_EQ(registros[1], QStringList({"Período", "01/01/2016", "31/03/2016"}));
    EXPECT_EQ(registros[2], QStringList({"Entidade", "MUNICÍPIO DE VÁRZEA ALEGRE"}));
    EXPECT_EQ(registros[3], QStringList{""});
    const QStringList& titulos = registros[4];
    ASSERT_EQ(titulos.size(), 13);
    EXPECT_EQ(titulos.mid(0, 3), QStringList({"Tipo de linha", "PODER / ORGÃO", "PODER / ORGÃO"}));
    EXPECT_EQ(titulos[3], "RESTOS A PAGAR PROCESSADOS - Inscritos - Exercicios Anteriores");
    EXPECT_EQ(titulos[4], "RESTOS A PAGAR PROCESSADOS - Inscritos - Em 31 de Dezembro 2015");
    EXPECT_EQ(titulos[5], "RESTOS A PAGAR PROCESSADOS - Cancelados");
    EXPECT_EQ(titulos[12], QString::fromUtf8("RESTOS A PAGAR NÃO PROCESSADOS - A Pagar"));

    const std::vector<LinhaRREO07>& linhas = relatorio.calculo.linhas;
    ASSERT_EQ(registros.size(), LinhasAntesDosDados + linhas.size());
    const char* const tipos[] = {"Poder", "Órgão", "Poder", "Órgão", "Órgão", "Intra-orçamentário",
                                 "Intra-orçamentário", "Total", "Total", "Total"};
    ASSERT_EQ(linhas.size(), std::size(tipos));
    for (size_t l = 0; l < linhas.size(); ++l) {
        const QStringList& registro = registros[LinhasAntesDosDados + l];
        EXPECT_EQ(registro.size(), 13);
        EXPECT_EQ(registro.mid(0, 3), QStringList({QString::fromUtf8(tipos[l]), linhas[l].ORGAO, linhas[l].NOME}));
    }
    for (const auto& [orgao, nome] : nomes)
        EXPECT_TRUE(std::any_of(registros.begin(), registros.end(), [&](const QStringList& registro) {
            return registro.value(2) == "  " + nome;
        })) << orgao;
    const Documento documento = DocumentoRREO07(relatorio.legendas, linhas);
    ConfereValoresDesenhados(registros, documento, Campos(CamposRREO07), 3, false);
    EXPECT_EQ(registros[LinhasAntesDosDados + 2][3 + RPN_CANC], "-150,00");
}

TEST_F(Planilhas, MapOfLawsAndDecreesHoldsEveryDrawnLineAndTheTotals) {
    const PeriodoRelatorio periodo{"01.01.2016", "31.12.2016"};
    const MapaLeisDecretos mapa = CalculaMapaLeisDecretos(*dm, periodo.DT1, periodo.DT2, {});

    const std::vector<QStringList> registros = grava(PlanilhaMapaLeisDecretos(mapa, periodo));

    EXPECT_EQ(registros[0], QStringList{TituloMapa});
    EXPECT_EQ(registros[1], QStringList({"Período", "01/01/2016", "31/12/2016"}));
    EXPECT_EQ(registros[2], QStringList({"Entidade", "MUNICÍPIO DE VÁRZEA ALEGRE", "CONSOLIDADO"}));
    EXPECT_EQ(registros[4], QStringList({"Tipo de linha", "ÓRGÃO", "AUTORIZAÇÃO - LEI - Nº", "AUTORIZAÇÃO - LEI - DATA",
                                         "AUTORIZAÇÃO - DECRETO - Nº", "AUTORIZAÇÃO - DECRETO - DATA",
                                         "TIPO DE CRÉDITO - SUPLEMENTAR", "TIPO DE CRÉDITO - ESPECIAL",
                                         "TIPO DE CRÉDITO - EXTRAORD", "FONTE DE RECURSOS - ANULAÇÃO",
                                         "FONTE DE RECURSOS - EXCESSO DE ARRECADAÇÃO", "FONTE DE RECURSOS - OP.CRÉDITO",
                                         "FONTE DE RECURSOS - SUPERAVIT FINANCEIRO",
                                         "FONTE DE RECURSOS - RESERVA DE CONTINGÊNCIA"}));
    ASSERT_EQ(registros.size(), LinhasAntesDosDados + mapa.linhas.size() + 1);
    for (size_t l = 0; l < mapa.linhas.size(); ++l) {
        const LinhaMapa& linha = mapa.linhas[l];
        EXPECT_EQ(registros[LinhasAntesDosDados + l].mid(0, 6),
                  QStringList({"Decreto", linha.codaudesp, linha.lei, linha.dtlei, linha.decreto, linha.dtlan}));
    }
    EXPECT_EQ(registros[LinhasAntesDosDados][3], "15/12/2015") << "dates as dd/mm/yyyy";
    ConfereValoresDesenhados(registros, DocumentoMapaLeisDecretos(mapa), Campos(CamposValorMapa), 6, true);
    EXPECT_EQ(registros.back()[13], "-10000,00");
}

// The entity's name keeps its row whole with the separator and quotes in it,
// and stays a text when a spreadsheet would run it as a formula.
TEST_F(Planilhas, TransfersOfOneEntityHoldEveryDrawnMonthAndTheTotals) {
    for (const auto& [nome, celula] : {std::pair{"CÂMARA \"MUNICIPAL\"; MESA", "CÂMARA \"MUNICIPAL\"; MESA"},
                                       std::pair{"=2+2", "'=2+2"}}) {
        SCOPED_TRACE(nome);
        dm->SQL("UPDATE TABEMPRESA SET NOME = ? WHERE EMPRESA = 2", {QString::fromUtf8(nome)});
        const PeriodoRelatorio periodo{"01.01.2016", "31.03.2016"};
        const Repasses repasses = CalculaRepasses(*dm, periodo.DT1, periodo.DT2, {1, "2"});

        const std::vector<QStringList> registros = grava(PlanilhaRepasses(repasses, periodo));

        EXPECT_EQ(registros[2], QStringList({"Entidade", QString::fromUtf8(celula)}));
        EXPECT_EQ(registros[4], QStringList({"Tipo de linha", "Mês", "ÓRGÃO - ENTIDADE", "CM", "FME", "FUNDEB", "FMS",
                                             "FMAS", "IPM", "SAAE", "OUTROS"}));
        ASSERT_EQ(registros.size(), LinhasAntesDosDados + 4);
        for (size_t l = 0; l < 3; ++l)
            EXPECT_EQ(registros[LinhasAntesDosDados + l].mid(0, 3),
                      QStringList({"Mês", repasses.linhas[l].mes, repasses.linhas[l].orgao}));
        ConfereValoresDesenhados(registros, DocumentoRepasses(repasses), Campos(CamposValorRepasse), 3, true);
        EXPECT_EQ(registros.back()[3], "75000,00");
    }
}

TEST_F(Planilhas, WithoutLinesOnlyTheHeadingIsWritten) {
    const PeriodoRelatorio periodo{"01.04.2016", "31.03.2016"};
    const Repasses repasses = CalculaRepasses(*dm, periodo.DT1, periodo.DT2, {});
    const std::vector<QStringList> registros = grava(PlanilhaRepasses(repasses, periodo));
    ASSERT_EQ(registros.size(), LinhasAntesDosDados);
    EXPECT_EQ(registros.back().first(), "Tipo de linha");
}

TEST(Planilha, TheBytesABrazilianSpreadsheetOpensWithADoubleClick) {
    QTemporaryDir pasta;
    const std::vector<LinhaPlanilha> linhas = {
        {"Linha", {QStringLiteral("A;B"), Decimal::Converte("1234567.89"), Decimal::Converte("-3000")}},
        {"Linha", {QStringLiteral("diz \"sim\""), Decimal::Converte("-0.004"), Decimal::Converte("0.005")}},
        {"Total", {QStringLiteral("X\r\nY"), Decimal(), QString()}}};
    const Planilha planilha{{{"TÍTULO"}, {"Período", "01/01/2016", "31/12/2016"}},
                            {"NOME", "VALOR", "OUTRO"},
                            linhas.size(),
                            [&linhas](size_t indice, LinhaPlanilha& linha) { linha = linhas[indice]; }};
    const QString arquivo = pasta.filePath("planilha.csv");
    GravaPlanilha(planilha, arquivo);

    const QByteArray esperado = QByteArray("\xEF\xBB\xBF") +
                                "T\xC3\x8DTULO\r\n"
                                "Per\xC3\xAD" "odo;01/01/2016;31/12/2016\r\n"
                                "\r\n"
                                "Tipo de linha;NOME;VALOR;OUTRO\r\n"
                                "Linha;\"A;B\";1234567,89;-3000,00\r\n"
                                "Linha;\"diz \"\"sim\"\"\";0,00;0,01\r\n"
                                "Total;\"X\r\nY\";0,00;\r\n";
    EXPECT_EQ(Bytes(arquivo), esperado);
    const std::vector<QStringList> registros = Registros(arquivo);
    ASSERT_EQ(registros.size(), 7u);
    EXPECT_EQ(registros[5], QStringList({"Linha", "diz \"sim\"", "0,00", "0,01"}));
    EXPECT_EQ(registros[6], QStringList({"Total", "X\r\nY", "0,00", ""}));
}

// "=", "+", "-" and "@" start a formula, also after blanks, and so do a TAB
// and a CR: such a text gets the apostrophe that marks a text cell. Texts
// that only hold those characters further on, amounts and dates are as they were.
TEST(Planilha, TextsThatASpreadsheetWouldRunGetTheTextMark) {
    QTemporaryDir pasta;
    const std::vector<LinhaPlanilha> linhas = {
        {"Linha", {QStringLiteral("=2+2"), QStringLiteral("+55 11"), QStringLiteral("-"), QStringLiteral("@SOMA(A1)"),
                   QStringLiteral("\t=1"), QStringLiteral("\rX"), QStringLiteral("  =1+1")}},
        {"Linha", {QStringLiteral("a=b"), QStringLiteral("1-2"), QStringLiteral("01/02/2016"), QStringLiteral(""),
                   Decimal::Converte("-3000"), Decimal::Converte("12.5"), QStringLiteral(" x")}}};
    const Planilha planilha{{{"T"}, {"Entidade", "=HYPERLINK(\"http://x\";\"y\")"}},
                            {"A", "B", "C", "D", "E", "F", "G"},
                            linhas.size(),
                            [&linhas](size_t indice, LinhaPlanilha& linha) { linha = linhas[indice]; }};
    const QString arquivo = pasta.filePath("planilha.csv");
    GravaPlanilha(planilha, arquivo);

    EXPECT_TRUE(Bytes(arquivo).endsWith("Linha;'=2+2;'+55 11;'-;'@SOMA(A1);'\t=1;\"'\rX\";'  =1+1\r\n"
                                        "Linha;a=b;1-2;01/02/2016;;-3000,00;12,50; x\r\n"))
        << Bytes(arquivo).toStdString();
    const std::vector<QStringList> registros = Registros(arquivo);
    ASSERT_EQ(registros.size(), 6u);
    EXPECT_EQ(registros[1], QStringList({"Entidade", "'=HYPERLINK(\"http://x\";\"y\")"}));
}

TEST(Planilha, AFailedWriteLeavesNoFileAndNamesTheReason) {
    QTemporaryDir pasta;
    const Planilha planilha{{{"T"}}, {"A"}, 0, {}};
    const std::vector<std::pair<QString, const char*>> casos = {
        {pasta.filePath("nao/existe.csv"), "a pasta não existe"},
        {pasta.path(), "o nome indicado é uma pasta"},
    };
    for (const auto& [arquivo, motivo] : casos) {
        SCOPED_TRACE(motivo);
        try {
            GravaPlanilha(planilha, arquivo);
            ADD_FAILURE() << "no error";
        } catch (const ErroArquivo& erro) {
            EXPECT_TRUE(erro.mensagem().contains(QString::fromUtf8(motivo))) << erro.mensagem().toStdString();
            EXPECT_TRUE(erro.mensagem().startsWith(QString::fromUtf8("Não foi possível gravar o arquivo ")));
        }
    }
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

// A cancel (a termination signal on the command line) is answered within a
// row of a long table; the cancelled file leaves nothing behind.
TEST(Planilha, ALongTableStopsWithinARowOfACancel) {
    QTemporaryDir pasta;
    size_t preenchidas = 0;
    const Planilha planilha{{{"T"}}, {"A"}, 100000, [&preenchidas](size_t, LinhaPlanilha& linha) {
                                ++preenchidas;
                                linha.tipo = QStringLiteral("Linha");
                            }};
    int perguntas = 0;
    EXPECT_THROW(GravaPlanilha(planilha, pasta.filePath("longa.csv"), [&perguntas] { return ++perguntas == 10; }),
                 Abortado);
    EXPECT_EQ(preenchidas, 9u);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST(LeitorCsv, RefusesWhatIsNotCsv) {
    for (const char* texto : {"a\"b\r\n", "a\nb\r\n", "\"a\"b\r\n", "\"a\r\n", "a;b"}) {
        SCOPED_TRACE(texto);
        EXPECT_THROW(LeCsv(QString::fromLatin1(texto)), std::runtime_error);
    }
}

}  // namespace
}  // namespace qarpa::teste
