// The reports as spreadsheets, read back with a strict CSV reader and, for
// workbooks, with openpyxl: on fixture databases every row holds the amounts
// the layout draws on the same line, the headings name the columns as
// printed; each column of a report holds its own value under its own
// heading; a workbook types its cells by their column; the CSV's bytes are
// what a spreadsheet set to Brazilian Portuguese opens with a double click;
// awkward names keep their row whole; a failed write leaves no file.
#include "../../common/ImprimeQString.h"
#include "../AplicacaoGui.h"
#include "../RelatorioTeste.h"
#include "LeitorCsv.h"
#include "LeitorXlsx.h"

#include "common/Excecoes.h"
#include "reports/layouts/LayoutMapaLeisDecretos.h"
#include "reports/layouts/LayoutRREO07.h"
#include "reports/layouts/LayoutRepasses.h"
#include "reports/planilha/PlanilhasRelatorios.h"
#include "reports/planilha/ConfereXlsx.h"
#include "reports/planilha/PlanilhaXlsx.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <set>

namespace qarpa::teste {
namespace {

using namespace relatorio;

// Registered during static initialisation, and gtest takes ownership of it.
const auto* const ambiente = ::testing::AddGlobalTestEnvironment(new AplicacaoGui);

// The lines above the table, the blank line and the heading row.
constexpr size_t LinhasAntesDosDados = 5;

// A file that will not open is recorded as a failure. readAll on the closed file then gives empty
// bytes, so the later checks fail too.
QByteArray Bytes(const QString& arquivo) {
    QFile leitura(arquivo);
    EXPECT_TRUE(leitura.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    return leitura.readAll();
}

// The file read back: the byte-order mark checked and dropped.
std::vector<QStringList> Registros(const QString& arquivo) {
    const QByteArray bytes = Bytes(arquivo);
    // mid(3) drops three bytes whether or not the mark was there, and the check above is what
    // reports its absence.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    return LeCsv(QString::fromUtf8(bytes.mid(3)));
}

// An amount as the layout draws it ("-1.234,56") or as the spreadsheet holds
// it ("-1234,56"); nothing for a blank.
std::optional<Decimal> Quantia(QString texto) {
    if (texto.isEmpty()) return std::nullopt;
    // Removing every point makes "-1.234,56" and "-1234,56" the same text, so a drawn amount and a
    // stored one compare as equal Decimals.
    return Decimal::Converte(texto.remove(QLatin1Char('.')));
}

// A single letter only, so it covers columns 0 to 25. Column 0 gives A, and 12 gives M.
QString LetraColuna(size_t coluna) { return QString(QChar(char16_t(u'A' + coluna))); }

// What each column's kind makes of a workbook's cells, and the sheet's
// name, frozen heading, autofilter, bold heading and totals, and widths.
void ConfereTipos(const PastaLida& pasta, const Planilha& planilha) {
    // The heading lines plus the blank line. With three heading lines titulos is 4: the column
    // headings are row 4 counted from zero, and the data start at row 5.
    const size_t titulos = planilha.cabecalho.size() + 1;
    ASSERT_EQ(pasta.linhas.size(), titulos + 1 + planilha.linhas);
    EXPECT_EQ(pasta.folhas, QStringList{planilha.nome});
    // The freeze sits at the first data row counted from one. In that example it is A6.
    EXPECT_EQ(pasta.congelado, QStringLiteral("A%1").arg(titulos + 2));
    // The filter spans from the heading row to the last data row. Column A holds the row type, so
    // colunas.size() is the last column's index.
    EXPECT_EQ(pasta.filtro, QStringLiteral("A%1:%2%3")
                                .arg(titulos + 1)
                                .arg(LetraColuna(planilha.colunas.size()))
                                .arg(titulos + 1 + planilha.linhas));
    for (const CelulaLida& titulo : pasta.linhas[titulos]) EXPECT_TRUE(titulo.negrito) << titulo.valor.toStdString();
    // Slot 0, the type column, is never updated, so its width check asks for nothing.
    std::vector<qsizetype> maiores(planilha.colunas.size() + 1, 0);
    for (size_t l = titulos + 1; l < pasta.linhas.size(); ++l) {
        const std::vector<CelulaLida>& linha = pasta.linhas[l];
        // Only the row whose first cell reads "Total" is bold, and so is each of its cells.
        const bool total = linha[0].valor == "Total";
        EXPECT_EQ(linha[0].negrito, total);
        for (size_t c = 1; c < linha.size(); ++c) {
            const CelulaLida& celula = linha[c];
            // Blank cells have no type, so their kind is not checked and their width not counted.
            if (celula.tipo.isEmpty()) continue;
            SCOPED_TRACE(QStringLiteral("%1%2 %3").arg(LetraColuna(c)).arg(l + 1).arg(celula.valor).toStdString());
            EXPECT_EQ(celula.negrito, total);
            // c - 1 because spreadsheet column 0 is the row type, not one of planilha.colunas.
            switch (planilha.colunas[c - 1].tipo) {
            case TipoColuna::Valor:
                EXPECT_EQ(celula.tipo, "n");
                EXPECT_EQ(celula.formato, "#,##0.00");
                break;
            case TipoColuna::Data:
                EXPECT_EQ(celula.tipo, "d");
                EXPECT_EQ(celula.formato, "dd/mm/yyyy");
                break;
            case TipoColuna::Codigo:
                EXPECT_EQ(celula.tipo, "s");
                EXPECT_EQ(celula.formato, "@");
                break;
            case TipoColuna::Texto: EXPECT_EQ(celula.tipo, "s"); break;
            }
            maiores[c] = std::max(maiores[c], celula.valor.size());
        }
    }
    ASSERT_GE(pasta.larguras.size(), maiores.size());
    for (size_t c = 0; c < maiores.size(); ++c)
        EXPECT_GE(pasta.larguras[c], std::min<double>(double(maiores[c]), 60)) << "column " << c;
}

// Writes the spreadsheet in the format of the name and reads it back as
// records; a workbook's cells are checked against their columns' kinds.
std::vector<QStringList> GravaELe(const Planilha& planilha, const QString& arquivo) {
    // The extension picks the format. A workbook is first checked cell by cell, then turned into
    // CSV-like text, so both formats meet the same expectations.
    GravaPlanilha(planilha, arquivo);
    if (!arquivo.endsWith(".xlsx")) return Registros(arquivo);
    const PastaLida pasta = LeXlsx(arquivo);
    ConfereTipos(pasta, planilha);
    return pasta.valores();
}

bool EhPastaDeTrabalho(const char* extensao) { return QLatin1String(extensao) == QLatin1String("xlsx"); }

// A line above the table as the format holds it: the workbook puts what
// follows its name in one cell.
QStringList LinhaCabecalho(const char* extensao, const QStringList& campos) {
    // A line with only a name, like the title, is the same in both formats. In a workbook,
    // {"Período", "01/01/2016", "31/03/2016"} becomes two cells, the dates joined by
    // SeparadorCabecalhoXlsx.
    if (!EhPastaDeTrabalho(extensao) || campos.size() < 2) return campos;
    return {campos[0], campos.mid(1).join(SeparadorCabecalhoXlsx)};
}

class Planilhas : public RelatorioTeste, public ::testing::WithParamInterface<const char*> {
protected:
    std::vector<QStringList> grava(const Planilha& planilha) {
        // Each test runs once per extension: relatorio.csv, then relatorio.xlsx.
        return GravaELe(planilha, pasta.filePath(QStringLiteral("relatorio.") + GetParam()));
    }

    // The data rows hold, column by column from `primeira`, the amounts
    // drawn under those field names on the same detail line; with `totais`
    // the last row holds the drawn "Total" + field.
    static void ConfereValoresDesenhados(const std::vector<QStringList>& registros, const Documento& documento,
                                         const std::vector<QString>& campos, int primeira, bool totais) {
        // The data rows are everything after the five rows above them, less the totals row when
        // there is one.
        const size_t linhas = registros.size() - LinhasAntesDosDados - (totais ? 1 : 0);
        for (size_t c = 0; c < campos.size(); ++c) {
            SCOPED_TRACE(campos[c].toStdString());
            const std::vector<ItemDesenhado> desenhados = documento.itens(campos[c]);
            // The layout must draw the field once for each data row, or the rows and the print
            // disagree.
            ASSERT_EQ(desenhados.size(), linhas);
            const qsizetype coluna = primeira + qsizetype(c);
            for (size_t l = 0; l < linhas; ++l) {
                const QStringList& registro = registros[LinhasAntesDosDados + l];
                // value returns an empty text for a missing cell, which Quantia turns into
                // nullopt, so a short row fails the compare.
                EXPECT_EQ(Quantia(registro.value(coluna)), Quantia(desenhados[l].texto)) << "line " << l;
                // Spreadsheet amounts carry only the decimal comma. A thousands point would make a
                // spreadsheet read them as another number.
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

    // Copies the C strings into QStrings for ConfereValoresDesenhados.
    static std::vector<QString> Campos(std::span<const char* const> nomes) {
        return {nomes.begin(), nomes.end()};
    }

    QTemporaryDir pasta;
};

// Every TEST_P of Planilhas runs twice, once as CSV and once as workbook.
INSTANTIATE_TEST_SUITE_P(Formatos, Planilhas, ::testing::Values("csv", "xlsx"));

TEST_P(Planilhas, Annex7HoldsEveryDrawnLineAndOrganNamesWithSeparatorsQuotesAndLineBreaks) {
    CarregaRestosAPagar(bancos);
    // The three names carry a separator, quotes and a CR LF, each of which could split or shift a
    // CSV row.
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
    EXPECT_EQ(registros[1], LinhaCabecalho(GetParam(), {"Período", "01/01/2016", "31/03/2016"}));
    EXPECT_EQ(registros[2], LinhaCabecalho(GetParam(), {"Entidade", "MUNICÍPIO DE VÁRZEA ALEGRE"}));
    EXPECT_EQ(registros[3], QStringList{""});
    const QStringList& titulos = registros[4];
    // The type, the code, the name, and the ten amounts.
    ASSERT_EQ(titulos.size(), 13);
    EXPECT_EQ(titulos.mid(0, 3), QStringList({"Tipo de linha", "PODER / ORGÃO - CÓDIGO", "PODER / ORGÃO - NOME"}));
    EXPECT_EQ(titulos[3], "RESTOS A PAGAR PROCESSADOS - Inscritos - Exercicios Anteriores");
    EXPECT_EQ(titulos[4], "RESTOS A PAGAR PROCESSADOS - Inscritos - Em 31 de Dezembro 2015");
    EXPECT_EQ(titulos[5], "RESTOS A PAGAR PROCESSADOS - Cancelados");
    EXPECT_EQ(titulos[12], QString::fromUtf8("RESTOS A PAGAR NÃO PROCESSADOS - A Pagar"));

    const std::vector<LinhaRREO07>& linhas = relatorio.calculo.linhas;
    ASSERT_EQ(registros.size(), LinhasAntesDosDados + linhas.size());
    // The ten lines of the fixture in computed order, each named by the type the spreadsheet
    // writes in column 0.
    const char* const tipos[] = {"Poder", "Órgão", "Poder", "Órgão", "Órgão", "Intra-orçamentário",
                                 "Intra-orçamentário", "Total", "Total", "Total"};
    ASSERT_EQ(linhas.size(), std::size(tipos));
    // A workbook breaks a line inside a cell with a line feed alone.
    const auto quebras = [&](QString nome) {
        // The CSV keeps CR LF inside the quoted name, while the workbook's cell reads back with LF
        // alone.
        return EhPastaDeTrabalho(GetParam()) ? nome.replace(QLatin1String("\r\n"), QLatin1String("\n")) : nome;
    };
    for (size_t l = 0; l < linhas.size(); ++l) {
        const QStringList& registro = registros[LinhasAntesDosDados + l];
        EXPECT_EQ(registro.size(), 13);
        // The name without the indent that places it in print.
        EXPECT_EQ(registro.mid(0, 3),
                  QStringList({QString::fromUtf8(tipos[l]), linhas[l].ORGAO, quebras(linhas[l].NOME.trimmed())}));
    }
    // Each awkward name must come back whole in one row, beside its own code.
    for (const auto& [orgao, nome] : nomes)
        EXPECT_TRUE(std::any_of(registros.begin(), registros.end(), [&](const QStringList& registro) {
            return registro.value(1) == orgao && registro.value(2) == quebras(nome);
        })) << orgao;
    const Documento documento = DocumentoRREO07(relatorio.legendas, linhas);
    // The amounts start at column 3. The Total lines are among the computed lines, so there is no
    // extra totals row.
    ConfereValoresDesenhados(registros, documento, Campos(CamposRREO07), 3, false);
    // The third data line's RPN_CANC amount is checked for its sign.
    EXPECT_EQ(Quantia(registros[LinhasAntesDosDados + 2][3 + RPN_CANC]), Decimal::Converte("-150"));
}

TEST_P(Planilhas, MapOfLawsAndDecreesHoldsEveryDrawnLineAndTheTotals) {
    const PeriodoRelatorio periodo{"01.01.2016", "31.12.2016"};
    const MapaLeisDecretos mapa = CalculaMapaLeisDecretos(*dm, periodo.DT1, periodo.DT2, {});

    const std::vector<QStringList> registros = grava(PlanilhaMapaLeisDecretos(mapa, periodo));

    EXPECT_EQ(registros[0], QStringList{TituloMapa});
    EXPECT_EQ(registros[1], LinhaCabecalho(GetParam(), {"Período", "01/01/2016", "31/12/2016"}));
    EXPECT_EQ(registros[2], LinhaCabecalho(GetParam(), {"Entidade", "MUNICÍPIO DE VÁRZEA ALEGRE", "CONSOLIDADO"}));
    EXPECT_EQ(registros[4], QStringList({"Tipo de linha", "ÓRGÃO", "AUTORIZAÇÃO - LEI - Nº", "AUTORIZAÇÃO - LEI - DATA",
                                         "AUTORIZAÇÃO - DECRETO - Nº", "AUTORIZAÇÃO - DECRETO - DATA",
                                         "TIPO DE CRÉDITO - SUPLEMENTAR", "TIPO DE CRÉDITO - ESPECIAL",
                                         "TIPO DE CRÉDITO - EXTRAORD", "FONTE DE RECURSOS - ANULAÇÃO",
                                         "FONTE DE RECURSOS - EXCESSO DE ARRECADAÇÃO", "FONTE DE RECURSOS - OP.CRÉDITO",
                                         "FONTE DE RECURSOS - SUPERAVIT FINANCEIRO",
                                         "FONTE DE RECURSOS - RESERVA DE CONTINGÊNCIA"}));
    // One row per map line plus the totals row.
    ASSERT_EQ(registros.size(), LinhasAntesDosDados + mapa.linhas.size() + 1);
    for (size_t l = 0; l < mapa.linhas.size(); ++l) {
        const LinhaMapa& linha = mapa.linhas[l];
        EXPECT_EQ(registros[LinhasAntesDosDados + l].mid(0, 6),
                  QStringList({"Decreto", linha.codaudesp, linha.lei, linha.dtlei, linha.decreto, linha.dtlan}));
    }
    // The first row's law date comes out as dd/mm/yyyy.
    EXPECT_EQ(registros[LinhasAntesDosDados][3], "15/12/2015") << "dates as dd/mm/yyyy";
    ConfereValoresDesenhados(registros, DocumentoMapaLeisDecretos(mapa), Campos(CamposValorMapa), 6, true);
    // Column 13 is the last amount column, reserve of contingency, whose total of -10000 matches
    // the printed -10.000,00.
    EXPECT_EQ(Quantia(registros.back()[13]), Decimal::Converte("-10000"));
}

// The entity's name keeps its row whole with the separator and quotes in it,
// and stays a text when a spreadsheet would run it as a formula: the CSV
// marks it, the workbook's text cell needs no mark.
TEST_P(Planilhas, TransfersOfOneEntityHoldEveryDrawnMonthAndTheTotals) {
    // The CSV marks a text that would run as a formula with an apostrophe. The workbook stores it
    // as a text cell, unmarked.
    const char* formula = EhPastaDeTrabalho(GetParam()) ? "=2+2" : "'=2+2";
    for (const auto& [nome, celula] : {std::pair{"CÂMARA \"MUNICIPAL\"; MESA", "CÂMARA \"MUNICIPAL\"; MESA"},
                                       std::pair{"=2+2", formula}}) {
        SCOPED_TRACE(nome);
        // Entity 2 is the one chosen by {1, "2"} below, so its name is the one written on the
        // Entidade line.
        dm->SQL("UPDATE TABEMPRESA SET NOME = ? WHERE EMPRESA = 2", {QString::fromUtf8(nome)});
        const PeriodoRelatorio periodo{"01.01.2016", "31.03.2016"};
        const Repasses repasses = CalculaRepasses(*dm, periodo.DT1, periodo.DT2, {1, "2"});

        const std::vector<QStringList> registros = grava(PlanilhaRepasses(repasses, periodo));

        // Two fields only, so LinhaCabecalho changes nothing. The quoted CSV field keeps the
        // separator and the quotes inside one cell.
        EXPECT_EQ(registros[2], QStringList({"Entidade", QString::fromUtf8(celula)}));
        EXPECT_EQ(registros[4], QStringList({"Tipo de linha", "Mês", "ÓRGÃO - ENTIDADE", "CM", "FME", "FUNDEB", "FMS",
                                             "FMAS", "IPM", "SAAE", "OUTROS"}));
        // Three months and the totals row.
        ASSERT_EQ(registros.size(), LinhasAntesDosDados + 4);
        for (size_t l = 0; l < 3; ++l)
            EXPECT_EQ(registros[LinhasAntesDosDados + l].mid(0, 3),
                      QStringList({"Mês", repasses.linhas[l].mes, repasses.linhas[l].orgao}));
        ConfereValoresDesenhados(registros, DocumentoRepasses(repasses), Campos(CamposValorRepasse), 3, true);
        EXPECT_EQ(Quantia(registros.back()[3]), Decimal::Converte("75000"));
    }
}

TEST_P(Planilhas, WithoutLinesOnlyTheHeadingIsWritten) {
    // A start after the end yields no lines.
    const PeriodoRelatorio periodo{"01.04.2016", "31.03.2016"};
    const Repasses repasses = CalculaRepasses(*dm, periodo.DT1, periodo.DT2, {});
    const std::vector<QStringList> registros = grava(PlanilhaRepasses(repasses, periodo));
    // The header lines, the blank line and the column headings are still written.
    ASSERT_EQ(registros.size(), LinhasAntesDosDados);
    EXPECT_EQ(registros.back().first(), "Tipo de linha");
}

// A lone CR in a text is quoted like a line break: a reader that ends
// records at a CR would otherwise cut the row.
TEST(Planilha, TheBytesABrazilianSpreadsheetOpensWithADoubleClick) {
    QTemporaryDir pasta;
    // Cases: a separator, quotes, a lone CR and a CR LF inside texts. -0.004 rounds to 0,00 and
    // 0.005 to 0,01. In the totals row an empty Decimal is written 0,00, while an empty QString
    // leaves the cell blank.
    const std::vector<LinhaPlanilha> linhas = {
        {"Linha", {QStringLiteral("A;B"), Decimal::Converte("1234567.89"), Decimal::Converte("-3000")}},
        {"Linha", {QStringLiteral("diz \"sim\""), Decimal::Converte("-0.004"), Decimal::Converte("0.005")}},
        {"Linha", {QStringLiteral("A\rB"), Decimal::Converte("1"), Decimal::Converte("2")}},
        {"Total", {QStringLiteral("X\r\nY"), Decimal(), QString()}}};
    const Planilha planilha{QStringLiteral("T"),
                            {{"TÍTULO"}, {"Período", "01/01/2016", "31/12/2016"}},
                            {{"NOME", TipoColuna::Texto}, {"VALOR", TipoColuna::Valor}, {"OUTRO", TipoColuna::Valor}},
                            linhas.size(),
                            [&linhas](size_t indice, LinhaPlanilha& linha) { linha = linhas[indice]; }};
    const QString arquivo = pasta.filePath("planilha.csv");
    GravaPlanilha(planilha, arquivo);

    // The BOM, the heading lines as UTF-8, a blank line, then the column headings, where "Tipo de
    // linha" is added first. Texts holding a separator, a quote, a CR or a CR LF are quoted with
    // their quotes doubled. Amounts have two decimals, a comma and no thousands point.
    const QByteArray esperado = QByteArray("\xEF\xBB\xBF") +
                                "T\xC3\x8DTULO\r\n"
                                "Per\xC3\xAD" "odo;01/01/2016;31/12/2016\r\n"
                                "\r\n"
                                "Tipo de linha;NOME;VALOR;OUTRO\r\n"
                                "Linha;\"A;B\";1234567,89;-3000,00\r\n"
                                "Linha;\"diz \"\"sim\"\"\";0,00;0,01\r\n"
                                "Linha;\"A\rB\";1,00;2,00\r\n"
                                "Total;\"X\r\nY\";0,00;\r\n";
    EXPECT_EQ(Bytes(arquivo), esperado);
    const std::vector<QStringList> registros = Registros(arquivo);
    // Two heading lines, the blank line, the column headings and four rows.
    ASSERT_EQ(registros.size(), 8u);
    EXPECT_EQ(registros[5], QStringList({"Linha", "diz \"sim\"", "0,00", "0,01"}));
    EXPECT_EQ(registros[6], QStringList({"Linha", "A\rB", "1,00", "2,00"}));
    EXPECT_EQ(registros[7], QStringList({"Total", "X\r\nY", "0,00", ""}));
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
    std::vector<ColunaPlanilha> colunas;
    for (const char* titulo : {"A", "B", "C", "D", "E", "F", "G"}) colunas.push_back({titulo, TipoColuna::Texto});
    const Planilha planilha{QStringLiteral("T"),
                            {{"T"}, {"Entidade", "=HYPERLINK(\"http://x\";\"y\")"}},
                            colunas,
                            linhas.size(),
                            [&linhas](size_t indice, LinhaPlanilha& linha) { linha = linhas[indice]; }};
    const QString arquivo = pasta.filePath("planilha.csv");
    GravaPlanilha(planilha, arquivo);

    // Every first-row text is marked. "\rX" is also quoted because it holds a CR, with the
    // apostrophe inside the quotes. In the second row, texts whose =, + or - comes later, dates,
    // amounts and a blank followed by plain text stay as they were.
    EXPECT_TRUE(Bytes(arquivo).endsWith("Linha;'=2+2;'+55 11;'-;'@SOMA(A1);'\t=1;\"'\rX\";'  =1+1\r\n"
                                        "Linha;a=b;1-2;01/02/2016;;-3000,00;12,50; x\r\n"))
        << Bytes(arquivo).toStdString();
    const std::vector<QStringList> registros = Registros(arquivo);
    // Two heading lines, the blank line, the column headings and two rows.
    ASSERT_EQ(registros.size(), 6u);
    // Heading lines are marked too: the entity's formula gets its apostrophe.
    EXPECT_EQ(registros[1], QStringList({"Entidade", "'=HYPERLINK(\"http://x\";\"y\")"}));
}

TEST(Planilha, AFailedWriteLeavesNoFileAndNamesTheReason) {
    QTemporaryDir pasta;
    const Planilha planilha{QStringLiteral("T"), {{"T"}}, {{"A", TipoColuna::Texto}}, 0, {}};
    // Directories named like the target files make the target a folder.
    for (const char* pastaComExtensao : {"pasta.csv", "pasta.xlsx"}) ASSERT_TRUE(QDir(pasta.path()).mkdir(pastaComExtensao));
    const std::vector<std::pair<QString, const char*>> casos = {
        {pasta.filePath("nao/existe.csv"), "a pasta não existe"},
        {pasta.filePath("nao/existe.xlsx"), "a pasta não existe"},
        {pasta.filePath("pasta.csv"), "o nome indicado é uma pasta"},
        {pasta.filePath("pasta.xlsx"), "o nome indicado é uma pasta"},
    };
    for (const auto& [arquivo, motivo] : casos) {
        SCOPED_TRACE(arquivo.toStdString());
        // Every case must throw ErroArquivo. Returning normally is a failure.
        try {
            GravaPlanilha(planilha, arquivo);
            ADD_FAILURE() << "no error";
        } catch (const ErroArquivo& erro) {
            EXPECT_TRUE(erro.mensagem().contains(QString::fromUtf8(motivo))) << erro.mensagem().toStdString();
            EXPECT_TRUE(erro.mensagem().startsWith(QString::fromUtf8("Não foi possível gravar o arquivo ")));
        }
    }
    // Hidden and System are listed too, so a leftover temporary file would show. The two folders
    // made above are not files and do not count.
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
}

// Reports built without the database, each amount column holding an amount
// of its own, so that two columns swapped show.
class ColunasPlanilha : public ::testing::TestWithParam<const char*> {
protected:
    // The cells of the first data row by the headings above them.
    std::map<QString, QString> primeiraLinha(const Planilha& planilha) {
        // Maps each heading to the cell below it in the first data row. Headings sit at row 4 and
        // the first data row at row 5. If two headings were the same, the later one's cell would
        // win.
        const std::vector<QStringList> registros =
            GravaELe(planilha, pasta.filePath(QStringLiteral("colunas.") + GetParam()));
        const QStringList& titulos = registros.at(LinhasAntesDosDados - 1);
        std::map<QString, QString> porTitulo;
        for (qsizetype c = 0; c < titulos.size(); ++c) porTitulo[titulos[c]] = registros.at(LinhasAntesDosDados).value(c);
        return porTitulo;
    }

    // Under each heading, the amount the layout draws for its field on the
    // first line; amounts that differ column by column.
    static void ConfereValores(const std::map<QString, QString>& porTitulo, const Documento& documento,
                               const std::vector<std::pair<QString, const char*>>& titulosCampos) {
        // Each amount is inserted once, so two columns holding the same amount fail here, where a
        // swap could otherwise go unseen.
        std::set<Decimal> vistos;
        for (const auto& [titulo, campo] : titulosCampos) {
            SCOPED_TRACE(titulo.toStdString());
            ASSERT_EQ(porTitulo.count(titulo), 1u);
            const std::vector<ItemDesenhado> desenhados = documento.itens(QString::fromLatin1(campo));
            ASSERT_FALSE(desenhados.empty());
            const std::optional<Decimal> valor = Quantia(porTitulo.at(titulo));
            ASSERT_TRUE(valor);
            EXPECT_EQ(valor, Quantia(desenhados[0].texto));
            EXPECT_TRUE(vistos.insert(*valor).second) << "the fixture gives each column its own amount";
        }
    }

    // 1000.17, 2000.34... and the third negative.
    static Decimal Distinto(size_t coluna) {
        // Column 0 gets 100017 cents, 1000.17; column 1 gets 2000.34; column 2 gets -3000.51.
        const std::int64_t centavos = std::int64_t(coluna + 1) * 100017;
        return Decimal::DeEscalado(coluna == 2 ? -centavos : centavos, 2);
    }

    QTemporaryDir pasta;
};

INSTANTIATE_TEST_SUITE_P(Formatos, ColunasPlanilha, ::testing::Values("csv", "xlsx"));

TEST_P(ColunasPlanilha, TransfersHoldEachReceiverUnderItsHeadingAndTheWholeName) {
    Repasses repasses;
    repasses.cabecalho.titulo = TituloRepasses;
    LinhaRepasse linha{"Jan", QString::fromUtf8("1101-PREFEITURA MUNICIPAL DE VÁRZEA ALEGRE"), {}};
    for (size_t c = 0; c < linha.valores.size(); ++c) linha.valores[c] = Distinto(c);
    repasses.linhas = {linha};
    // The totals equal the single line's amounts.
    repasses.totais = linha.valores;
    const Documento documento = DocumentoRepasses(repasses);

    const std::map<QString, QString> porTitulo = primeiraLinha(PlanilhaRepasses(repasses, {"01.01.2016", "31.01.2016"}));

    EXPECT_EQ(porTitulo.at("Mês"), "Jan");
    // The print cuts the name to its dataset's width; the spreadsheet keeps it whole.
    EXPECT_EQ(porTitulo.at("ÓRGÃO - ENTIDADE"), linha.orgao);
    EXPECT_EQ(documento.itens("ORGAO").at(0).texto, "1101-PREFEITURA MUNI");
    ConfereValores(porTitulo, documento,
                   {{"CM", "CM"}, {"FME", "FME"}, {"FUNDEB", "FUNDEB"}, {"FMS", "FMS"}, {"FMAS", "FMAS"},
                    {"IPM", "IPM"}, {"SAAE", "SAAE"}, {"OUTROS", "OUTROS"}});
}

// Codes keep their leading zeros and dates are dates: every text column is
// told apart from the others by a value of its own.
TEST_P(ColunasPlanilha, MapHoldsTheOrganLawDecreeAndTheirDatesAndEachAmountUnderItsHeading) {
    MapaLeisDecretos mapa;
    mapa.cabecalho.titulo = TituloMapa;
    // The codes carry leading zeros that a number column would drop.
    LinhaMapa linha{"0101", 1, "0007", "15/12/2015", "0123", "02/01/2016", {}, false};
    for (size_t c = 0; c < linha.valores.size(); ++c) {
        linha.valores[c] = Distinto(c);
        mapa.totais[c] = Distinto(c);
    }
    mapa.linhas = {linha};
    const Documento documento = DocumentoMapaLeisDecretos(mapa);

    const std::map<QString, QString> porTitulo =
        primeiraLinha(PlanilhaMapaLeisDecretos(mapa, {"01.01.2016", "31.12.2016"}));

    EXPECT_EQ(porTitulo.at("ÓRGÃO"), "0101");
    EXPECT_EQ(porTitulo.at("AUTORIZAÇÃO - LEI - Nº"), "0007");
    EXPECT_EQ(porTitulo.at("AUTORIZAÇÃO - LEI - DATA"), "15/12/2015");
    EXPECT_EQ(porTitulo.at("AUTORIZAÇÃO - DECRETO - Nº"), "0123");
    EXPECT_EQ(porTitulo.at("AUTORIZAÇÃO - DECRETO - DATA"), "02/01/2016");
    ConfereValores(porTitulo, documento,
                   {{"TIPO DE CRÉDITO - SUPLEMENTAR", "SUPLEMENTAR"},
                    {"TIPO DE CRÉDITO - ESPECIAL", "ESPECIAL"},
                    {"TIPO DE CRÉDITO - EXTRAORD", "EXTRA"},
                    {"FONTE DE RECURSOS - ANULAÇÃO", "ANULACAO"},
                    {"FONTE DE RECURSOS - EXCESSO DE ARRECADAÇÃO", "EXCESSO"},
                    {"FONTE DE RECURSOS - OP.CRÉDITO", "CREDITO"},
                    {"FONTE DE RECURSOS - SUPERAVIT FINANCEIRO", "SUPER"},
                    {"FONTE DE RECURSOS - RESERVA DE CONTINGÊNCIA", "RESERVA"}});
}

TEST_P(ColunasPlanilha, Annex7HoldsTheOrganCodeAndNameAndEachAmountUnderItsHeading) {
    RelatorioRREO07 relatorio;
    relatorio.legendas = {"MUNICÍPIO", "PERIODO: 01/01/2016  até  31/03/2016", "2015"};
    LinhaRREO07 linha{1, 2, "01", "0101", "  CÂMARA MUNICIPAL", {}};
    for (size_t c = 0; c < linha.valores.size(); ++c) linha.valores[c] = Distinto(c);
    relatorio.calculo.linhas = {linha};
    const Documento documento = DocumentoRREO07(relatorio.legendas, relatorio.calculo.linhas);

    const std::map<QString, QString> porTitulo = primeiraLinha(PlanilhaRREO07(relatorio, {"01.01.2016", "31.03.2016"}));

    EXPECT_EQ(porTitulo.at("Tipo de linha"), "Órgão");
    EXPECT_EQ(porTitulo.at("PODER / ORGÃO - CÓDIGO"), "0101");
    EXPECT_EQ(porTitulo.at("PODER / ORGÃO - NOME"), "CÂMARA MUNICIPAL");
    const QString processados = QStringLiteral("RESTOS A PAGAR PROCESSADOS - ");
    const QString naoProcessados = QString::fromUtf8("RESTOS A PAGAR NÃO PROCESSADOS - ");
    ConfereValores(porTitulo, documento,
                   {{processados + "Inscritos - Exercicios Anteriores", "RP_ANT"},
                    {processados + "Inscritos - Em 31 de Dezembro 2015", "RP_EXER"},
                    {processados + "Cancelados", "RP_CANC"},
                    {processados + "Pagos", "RP_PAGO"},
                    {processados + "A Pagar", "RP_APAGAR"},
                    {naoProcessados + "Inscritos - Exercicios Anteriores", "RPN_ANT"},
                    {naoProcessados + "Inscritos - Em 31 de Dezembro 2015", "RPN_EXER"},
                    {naoProcessados + "Cancelados", "RPN_CANC"},
                    {naoProcessados + "Pagos", "RPN_PAGO"},
                    {naoProcessados + "A Pagar", "RPN_APAGAR"}});
}

// Many times the writers' blocks: every row comes back once, in order, to
// the cent.
TEST_P(ColunasPlanilha, ALargeSpreadsheetIsReadBackWhole) {
    // Enough rows to write a file of more than 1 MiB.
    constexpr size_t Linhas = 40000;
    const auto nome = [](size_t i) { return QStringLiteral("NOME DA LINHA %1 DE UMA PLANILHA LONGA").arg(i); };
    // Row i holds i + 0.01, so the last row, 39999, holds 39999.01.
    const auto valor = [](size_t i) { return Decimal::DeEscalado(std::int64_t(i) * 100 + 1, 2); };
    const Planilha planilha{QStringLiteral("Grande"),
                            {{"GRANDE"}},
                            {{"NOME", TipoColuna::Texto},
                             {"CÓDIGO", TipoColuna::Codigo},
                             {"DATA", TipoColuna::Data},
                             {"VALOR", TipoColuna::Valor}},
                            Linhas,
                            [&](size_t i, LinhaPlanilha& linha) {
                                linha.tipo = QStringLiteral("Linha");
                                linha.celulas = {nome(i), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
                                                 QStringLiteral("15/03/2016"), valor(i)};
                            }};
    Decimal soma;
    for (size_t i = 0; i < Linhas; ++i) soma += valor(i);
    const QString arquivo = pasta.filePath(QStringLiteral("grande.") + GetParam());
    GravaPlanilha(planilha, arquivo);
    EXPECT_GT(QFileInfo(arquivo).size(), 1 << 20);

    // The title, the blank line and the heading come first.
    const size_t antes = 3;
    // The code is padded to six digits with zeros, so 39999 becomes "039999".
    const QStringList ultima{"Linha", nome(Linhas - 1), "039999", "15/03/2016", "39999,01"};
    if (EhPastaDeTrabalho(GetParam())) {
        // Column 4 is VALOR, counting the type column as 0, the same index the CSV branch reads.
        const ResumoXlsx resumo = ResumeXlsx(arquivo, 4);
        EXPECT_EQ(resumo.linhas, (long long)(antes + Linhas));
        EXPECT_EQ(Decimal::Converte(resumo.soma), soma);
        // The helper gives numbers with a decimal point. Only the amount in the expected row holds
        // a comma, so only it changes.
        EXPECT_EQ(resumo.ultima, QStringList(ultima).replaceInStrings(",", "."));
    } else {
        const std::vector<QStringList> registros = Registros(arquivo);
        ASSERT_EQ(registros.size(), antes + Linhas);
        EXPECT_EQ(registros.back(), ultima);
        Decimal lida;
        // Every value is added back as a Decimal, so one lost or repeated row, or one cent off,
        // changes the sum.
        for (size_t i = antes; i < registros.size(); ++i) lida += *Quantia(registros[i][4]);
        EXPECT_EQ(lida, soma);
    }
}

// The library leaves unchecked the writes of its own temporary files: a
// workbook that does not hold every row and cell written, or that is cut,
// is refused before it is put in place.
TEST(Planilha, AWorkbookThatDoesNotHoldWhatWasWrittenIsRefused) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("conferida.xlsx");
    // The title; the heading's two titles; two rows of two cells.
    GravaPlanilha({QStringLiteral("T"), {{"T"}}, {{"A", TipoColuna::Texto}}, 2,
                   [](size_t, LinhaPlanilha& linha) { linha = {"Linha", {QStringLiteral("x")}}; }},
                  arquivo);
    // Rows are the title, the headings and the two rows: 4. Cells are 1 + 2 + 2 x 2 = 7.
    const ConteudoFolha escrito{4, 7};
    EXPECT_NO_THROW(ConfereFolhaXlsx(arquivo, arquivo, escrito));
    // One row too many or one cell too few must be refused.
    for (const ConteudoFolha& outro : {ConteudoFolha{5, 7}, ConteudoFolha{4, 6}})
        EXPECT_THROW(ConfereFolhaXlsx(arquivo, arquivo, outro), ErroArquivo);

    QFile cortado(arquivo);
    // Halving the file cuts the workbook's archive short.
    ASSERT_TRUE(cortado.resize(cortado.size() / 2));
    try {
        // The second argument is the name the message gives, separate from the file actually
        // checked.
        ConfereFolhaXlsx(arquivo, QStringLiteral("nome.xlsx"), escrito);
        ADD_FAILURE() << "no error";
    } catch (const ErroArquivo& erro) {
        EXPECT_EQ(erro.mensagem(), QString::fromUtf8("Não foi possível gravar o arquivo nome.xlsx: a planilha saiu "
                                                     "incompleta (o disco pode ter ficado sem espaço durante a "
                                                     "gravação)."));
    }
}

// A cancel (a termination signal on the command line) is answered within a
// row of a long table; the cancelled file leaves nothing behind.
TEST(Planilha, ALongTableStopsWithinARowOfACancel) {
    QTemporaryDir pasta;
    size_t preenchidas = 0;
    const Planilha planilha{QStringLiteral("T"), {{"T"}}, {{QStringLiteral("A"), TipoColuna::Texto}}, 100000,
                            [&preenchidas](size_t, LinhaPlanilha& linha) {
                                ++preenchidas;
                                linha.tipo = QStringLiteral("Linha");
                            }};
    int perguntas = 0;
    // The tenth question answers yes. Nine filled rows mean the writer stopped within a row of the
    // cancel, not at the end of a block.
    EXPECT_THROW(GravaPlanilha(planilha, pasta.filePath("longa.csv"), [&perguntas] { return ++perguntas == 10; }),
                 Abortado);
    EXPECT_EQ(preenchidas, 9u);
    // The cancelled file and any temporary file must be gone.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST(LeitorCsv, RefusesWhatIsNotCsv) {
    // In turn: a quote inside an unquoted field, a bare LF, text after a closing quote, a quote
    // never closed, and a last record without CR LF.
    for (const char* texto : {"a\"b\r\n", "a\nb\r\n", "\"a\"b\r\n", "\"a\r\n", "a;b"}) {
        SCOPED_TRACE(texto);
        EXPECT_THROW(LeCsv(QString::fromLatin1(texto)), std::runtime_error);
    }
}

}  // namespace
}  // namespace qarpa::teste
