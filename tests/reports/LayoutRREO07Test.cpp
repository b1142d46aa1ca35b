// The printed form of annex 7, read from the drawn items and from the PDF
// read back with poppler's tools: A4 landscape, the title in its place, the
// two "Em 31 de Dezembro" headings, a rule after each run of GRUPO, the
// heading on the first page only, negative amounts and the embedded fonts.
#include "../common/ImprimeQString.h"
#include "AplicacaoGui.h"
#include "ConfereColunas.h"
#include "common/FormataValor.h"
#include "reports/layouts/LayoutRREO07.h"
#include "reports/motor/Desenho.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace qarpa {
namespace {

const auto* const ambiente = ::testing::AddGlobalTestEnvironment(new teste::AplicacaoGui);

const LegendasRREO07 Legendas{QString::fromUtf8("MUNICÍPIO DE VÁRZEA ALEGRE"),
                              QString::fromUtf8("PERIODO: 01/01/2016  até  31/03/2016"), QStringLiteral("2015")};

std::vector<LinhaRREO07> Linhas(const std::vector<int>& grupos) {
    std::vector<LinhaRREO07> linhas;
    for (int grupo : grupos) {
        LinhaRREO07 linha;
        linha.GRUPO = grupo;
        linha.ORGAO = QStringLiteral("02");
        linha.NOME = QStringLiteral("LINHA %1").arg(linhas.size());
        linha.valores[RP_CANC] = Decimal::Converte("-3000");
        linha.valores[RPN_APAGAR] = Decimal::Converte("1234567.89");
        linhas.push_back(linha);
    }
    return linhas;
}

QString Executa(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    EXPECT_TRUE(processo.waitForFinished(30000)) << programa.toStdString();
    EXPECT_EQ(processo.exitCode(), 0) << programa.toStdString();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

TEST(LayoutRREO07, ARuleFollowsEachRunOfGrupo) {
    const std::vector<std::pair<std::vector<int>, int>> casos = {
        {{0, 0, 99}, 2},           // only the totals: after (I)+(II) and after (III)
        {{1, 2, 2, 1, 2}, 4},      // after each power line and each run of organs
        {{9, 9, 9}, 1},            // the intra-budget lines as one run
    };
    for (const auto& [grupos, regras] : casos) {
        SCOPED_TRACE(regras);
        const std::vector<LinhaRREO07> linhas = Linhas(grupos);
        const relatorio::Documento documento = DocumentoRREO07(Legendas, linhas);
        const auto nomes = documento.itens("NOME");
        const auto linhasRegra = documento.itens("RegraGrupo");
        ASSERT_EQ(linhasRegra.size(), size_t(regras));
        // Each rule sits under the last line of its run, across the table.
        size_t regra = 0;
        for (size_t i = 0; i < linhas.size(); ++i) {
            if (i + 1 < linhas.size() && linhas[i].GRUPO == linhas[i + 1].GRUPO) continue;
            EXPECT_GT(linhasRegra[regra].mm.top(), nomes[i].mm.top());
            if (i + 1 < linhas.size()) {
                EXPECT_LT(linhasRegra[regra].mm.top(), nomes[i + 1].mm.top());
            }
            EXPECT_NEAR(linhasRegra[regra].mm.width(), 285.8, 0.01);
            ++regra;
        }
    }
}

TEST(LayoutRREO07, TitleBlockAndHeadingOnTheFirstPageOnly) {
    std::vector<int> grupos(70, 2);
    grupos.insert(grupos.begin(), 1);
    std::vector<LinhaRREO07> linhas;
    for (int grupo : grupos) linhas.push_back(Linhas({grupo}).front());
    const relatorio::Documento documento = DocumentoRREO07(Legendas, linhas);
    ASSERT_EQ(documento.paginas.size(), 2u);

    const auto titulo = documento.itens("cli1");
    ASSERT_EQ(titulo.size(), 1u);
    EXPECT_NEAR(titulo[0].mm.left(), 4.0, 0.01);
    EXPECT_NEAR(titulo[0].mm.top(), 6.35 + 3.4, 0.01);
    EXPECT_EQ(titulo[0].fonte.pontos, 14);
    EXPECT_TRUE(titulo[0].fonte.negrito);
    EXPECT_EQ(documento.itens("CaixaCabecalho").size(), 1u);

    // "Em 31 de Dezembro 2015" wraps onto two lines under both blocks.
    for (const char* nome : {"ppLabel6", "ppLabel16"}) {
        QStringList texto;
        for (const auto& item : documento.itens(nome)) texto << item.texto;
        EXPECT_EQ(texto.join(' '), QStringLiteral("Em 31 de Dezembro 2015")) << nome;
        EXPECT_EQ(texto.size(), 2) << nome;
    }

    // Page two: details straight under the top margin, the footer rule, no number.
    const auto& segunda = documento.paginas[1].itens;
    for (const auto& item : segunda) {
        EXPECT_TRUE(item.nome == "ORGAO" || item.nome == "NOME" || item.nome.startsWith("RP") ||
                    item.nome == "RegraGrupo" || item.nome == "RegraRodape" || item.nome.startsWith("pp"))
            << item.nome.toStdString();
        EXPECT_FALSE(item.nome == "cli1" || item.nome.startsWith("ppLabel")) << item.nome.toStdString();
    }
    const auto primeiraDaSegunda = std::find_if(segunda.begin(), segunda.end(),
                                                [](const auto& item) { return item.nome == "ORGAO"; });
    ASSERT_NE(primeiraDaSegunda, segunda.end());
    EXPECT_NEAR(primeiraDaSegunda->mm.top(), 6.35 + 0.3, 0.01);
    EXPECT_EQ(documento.itens("RegraRodape").size(), 2u);
    EXPECT_NEAR(documento.itens("RegraRodape")[0].mm.top(), 210 - 6.35 - 9.3, 0.01);
}

// Every column holds another amount; each stands under its own heading
// (RP_ANT and RP_EXER swapped in the layout's columns would show).
TEST(LayoutRREO07, EachAmountStandsUnderItsOwnHeading) {
    LinhaRREO07 linha = Linhas({2}).front();
    for (int c = 0; c < QuantidadeColunasRREO07; ++c)
        linha.valores[size_t(c)] = Decimal::Converte(QString::number(c + 1) + "111.11");
    const relatorio::Documento documento = DocumentoRREO07(Legendas, {linha});
    const char* const titulos[] = {"Exercicios Anteriores", "Em 31 de Dezembro 2015", "Cancelados", "Pagos", "A Pagar"};
    for (int c = 0; c < QuantidadeColunasRREO07; ++c) {
        const QString campo = QString::fromLatin1(CamposRREO07[size_t(c)]);
        SCOPED_TRACE(campo.toStdString());
        const std::vector<relatorio::ItemDesenhado> itens = documento.itens(campo);
        ASSERT_EQ(itens.size(), 1u);
        EXPECT_EQ(itens[0].texto, FormataValor(linha.valores[size_t(c)]));
        const QString bloco = c < RPN_ANT ? QStringLiteral("RESTOS A PAGAR PROCESSADOS")
                                          : QString::fromUtf8("RESTOS A PAGAR NÃO PROCESSADOS");
        const QString inscritos = c % 5 < 2 ? QStringLiteral(" Inscritos") : QString();
        EXPECT_EQ(teste::TituloSobre(documento, itens[0]), bloco + inscritos + " " + titulos[c % 5]);
    }
}

// No amount loses a digit, in an organ's line or in a total line: one too
// wide for its column is drawn smaller.
TEST(LayoutRREO07, TheWidestNumericAmountIsDrawnWholeInLinesAndTotals) {
    std::vector<LinhaRREO07> linhas = Linhas({2, 0, 99});
    for (LinhaRREO07& linha : linhas) linha.valores.fill(Decimal::Converte("-92233720368547758.08"));
    const relatorio::Documento documento = DocumentoRREO07(Legendas, linhas);
    std::vector<QString> nomes;
    for (const char* campo : CamposRREO07) {
        nomes.push_back(QString::fromLatin1(campo));
        EXPECT_EQ(documento.itens(nomes.back()).size(), 3u);
        for (const relatorio::ItemDesenhado& item : documento.itens(nomes.back()))
            EXPECT_EQ(item.texto, QStringLiteral("-92.233.720.368.547.758,08")) << campo;
    }
    teste::ConfereValoresCabem(documento, nomes);
}

TEST(LayoutRREO07, PdfIsA4LandscapeWithLiberationSerifAndTheFiguresInPlace) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("anexo7.pdf");
    relatorio::GravaPdf(DocumentoRREO07(Legendas, Linhas({1, 2, 9, 0, 0, 99})), arquivo, "Anexo 7");

    const QString info = Executa("pdfinfo", {arquivo});
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+841.89 x 595.276 pts|Page size:\\s+842 x 595 pts")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n")));

    const QString fontes = Executa("pdffonts", {arquivo});
    EXPECT_TRUE(fontes.contains(QRegularExpression("LiberationSerif\\s.*\\syes\\s"))) << fontes.toStdString();
    EXPECT_TRUE(fontes.contains(QRegularExpression("LiberationSerif-Bold\\s.*\\syes\\s"))) << fontes.toStdString();

    const QString texto = Executa("pdftotext", {"-layout", arquivo, "-"});
    EXPECT_TRUE(texto.contains(QString::fromUtf8("DEMONSTRATIVO DOS RESTOS A PAGAR POR PODER E ORGÃO")));
    EXPECT_TRUE(texto.contains(QRegularExpression(QString::fromUtf8("PERIODO: 01/01/2016\\s+até\\s+31/03/2016"))));
    EXPECT_EQ(texto.count(QStringLiteral("Dezembro 2015")), 2);
    EXPECT_EQ(texto.count(QStringLiteral("-3.000,00")), 6);
    EXPECT_EQ(texto.count(QStringLiteral("1.234.567,89")), 6);

    // The title is centred over 281.5 mm from the left margin, its top 9.75 mm down.
    const QString caixas = Executa("pdftotext", {"-bbox", arquivo, "-"});
    const QRegularExpression palavra("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">"
                                     "(MUNICÍPIO|ALEGRE)</word>");
    auto inicio = palavra.globalMatch(caixas);
    ASSERT_TRUE(inicio.hasNext());
    const auto primeira = inicio.next();
    ASSERT_TRUE(inicio.hasNext());
    const auto ultima = inicio.next();
    constexpr double MmPorPonto = 25.4 / 72;
    const double centro = (primeira.captured(1).toDouble() + ultima.captured(3).toDouble()) / 2 * MmPorPonto;
    EXPECT_NEAR(centro, 4 + 281.5 / 2, 1.0);
    EXPECT_NEAR(primeira.captured(2).toDouble() * MmPorPonto, 6.35 + 3.4, 1.0);
}

}  // namespace
}  // namespace qarpa
