// The printed map of laws and decrees and transfers report on fixture
// databases: the drawn-item list and the PDF read back with poppler.
#include "../ConfereColunas.h"
#include "../RelatorioTeste.h"

#include "reports/layouts/LayoutMapaLeisDecretos.h"
#include "reports/layouts/LayoutRepasses.h"
#include "common/FormataValor.h"
#include "reports/motor/Desenho.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <span>

namespace qarpa::teste {
namespace {

using namespace relatorio;

// Fonts need a GUI application; the offscreen platform serves.
class AmbienteGui : public ::testing::Environment {
public:
    // The platform variable must be set before QGuiApplication is built, since the platform plugin
    // is picked at construction. argc and argv are static because Qt requires them to stay valid
    // for the application's lifetime.
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "test_leis_repasses_layouts";
        static char* argv[] = {nome, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    // Runs once after every test in the binary has finished, so the application outlives all the
    // fonts and documents the tests made.
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QGuiApplication> app_;
};
// Registered during static initialisation, and gtest owns the environment from then on. The
// pointer is kept only so that the call runs.
const auto* const ambiente = ::testing::AddGlobalTestEnvironment(new AmbienteGui);

// Collects the texts of every drawn item bearing the name, in the order itens gives them. A name
// nothing was drawn under yields an empty list.
QStringList Textos(const Documento& documento, const QString& nome)
{
    QStringList textos;
    for (const ItemDesenhado& item : documento.itens(nome)) textos << item.texto;
    return textos;
}

// A timeout or a nonzero exit is recorded with EXPECT, not ASSERT, so the test goes on and checks
// whatever stdout the program left.
QString Executa(const QString& programa, const QStringList& argumentos)
{
    QProcess processo;
    processo.start(programa, argumentos);
    EXPECT_TRUE(processo.waitForFinished(30000)) << programa.toStdString();
    EXPECT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// Builds each report from the fixture database dm for a period given as dd.mm.yyyy. The default
// empty choice is the case the first test shows as CONSOLIDADO.
class Layouts : public RelatorioTeste {
protected:
    MapaLeisDecretos mapa(const char* dt1, const char* dt2, EscolhaEntidade escolha = {})
    {
        return CalculaMapaLeisDecretos(*dm, dt1, dt2, escolha);
    }
    Repasses repasses(const char* dt1, const char* dt2, EscolhaEntidade escolha = {})
    {
        return CalculaRepasses(*dm, dt1, dt2, escolha);
    }
    // Removed with its contents when each test's fixture is destroyed, so the PDFs of one test
    // never reach another.
    QTemporaryDir pasta;
};

TEST_F(Layouts, MapOfTheSeedYearWithItsHeadingUnderlinedLawAndTotals)
{
    const Documento documento = DocumentoMapaLeisDecretos(mapa("01.01.2016", "31.12.2016"));

    ASSERT_EQ(documento.paginas.size(), 1u);
    EXPECT_EQ(documento.pagina.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(documento.pagina.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(Textos(documento, "NOME_ENTIDADE"), QStringList{QString::fromUtf8("MUNICÍPIO DE VÁRZEA ALEGRE")});
    EXPECT_EQ(Textos(documento, "LBLCONC"), QStringList{"CONSOLIDADO"});
    EXPECT_EQ(Textos(documento, "ppSystemVariable1"), QStringList{QString::fromUtf8("Página 1 de 1")});
    EXPECT_TRUE(documento.itens("LOGO").empty()) << "no picture in the LOGO table";

    // Two lines come from the seed year. The first law is expected underlined and the second not,
    // while the decree is never underlined.
    EXPECT_EQ(Textos(documento, "LEI"), QStringList({"1234", "1301"}));
    const std::vector<ItemDesenhado> leis = documento.itens("LEI");
    EXPECT_TRUE(leis[0].fonte.sublinhado);
    EXPECT_FALSE(leis[1].fonte.sublinhado);
    EXPECT_FALSE(documento.itens("DECRETO")[0].fonte.sublinhado);
    // A blank amount is drawn as an empty text, not as 0,00, yet the totals row still shows 0,00
    // for an all-blank column such as TotalEXTRA.
    EXPECT_EQ(Textos(documento, "ANULACAO"), QStringList({"20.000,00", ""}));
    EXPECT_EQ(Textos(documento, "RESERVA"), QStringList({"", "-10.000,00"}));
    EXPECT_EQ(Textos(documento, "ppLabelTotais"), QStringList{"TOTAIS"});
    EXPECT_EQ(Textos(documento, "TotalRESERVA"), QStringList{"-10.000,00"});
    EXPECT_EQ(Textos(documento, "TotalEXTRA"), QStringList{"0,00"});
    // Each of the three signature slots nome1 to nome3 is drawn exactly once and left empty.
    for (int lugar = 1; lugar <= 3; ++lugar)
        EXPECT_EQ(Textos(documento, QStringLiteral("nome%1").arg(lugar)), QStringList{""}) << "no signatures";

    const QString arquivo = pasta.filePath("leis.pdf");
    GravaPdf(documento, arquivo, TituloMapa);
    // 842 x 595 points is A4 on its side, confirming the landscape page in the written PDF as well
    // as in the Documento.
    EXPECT_TRUE(Executa("pdfinfo", {arquivo}).simplified().contains("Page size: 842 x 595 pts (A4)"));
    // With "-" as the output, pdftotext writes to stdout. simplified collapses the layout's runs
    // of spaces, so each expected phrase matches across column gaps.
    const QString texto = Executa("pdftotext", {"-layout", arquivo, "-"});
    for (const char* esperado : {"MAPA DEMONSTRATIVO DAS LEIS E DECRETOS REFERENTES AOS CRÉDITOS ADICIONAIS",
                                 "PERIODO: 01.01.2016 até 31.12.2016", "AUTORIZAÇÃO", "FONTE DE RECURSOS", "TOTAIS",
                                 "50.000,00", "-10.000,00", "CNPJ: 12.345.678/0001-90", "CONSOLIDADO"})
        EXPECT_TRUE(texto.simplified().contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // pdffonts lists the fonts in the file. The check is that LiberationSerif was used in writing
    // it.
    EXPECT_TRUE(Executa("pdffonts", {arquivo}).contains("LiberationSerif"));
}

TEST_F(Layouts, NineDigitAmountsAndTenDigitTotalsFitTheirColumns)
{
    // Turns every amount into a nine-digit one that keeps its sign. The insert then copies each
    // DESALD row under ID + 10, so each total doubles to ten digits.
    dm->SQL("UPDATE DESALD SET VALOR = IIF(VALOR < 0, -987654321.09, 987654321.09)");
    dm->SQL("INSERT INTO DESALD SELECT ID + 10, FICHA, DECRETO, DTLAN, VALOR, IE FROM DESALD");
    dm->SQL("UPDATE DESPAG SET VAPAG = 999999999.99");
    const MapaLeisDecretos leis = mapa("01.01.2016", "31.12.2016");
    // Column 3 had one seed line, so its total is 2 x 987654321.09 = 1975308642.18.
    ASSERT_EQ(leis.totais[3], Decimal::Converte("1975308642.18"));

    std::vector<QString> nomes;
    // Each value field goes in with its Total twin, so line cells and totals cells are both
    // checked.
    for (const char* campo : CamposValorMapa) nomes.insert(nomes.end(), {campo, QStringLiteral("Total") + campo});
    ConfereValoresCabem(DocumentoMapaLeisDecretos(leis), nomes);
    nomes.clear();
    for (const char* campo : CamposValorRepasse) nomes.insert(nomes.end(), {campo, QStringLiteral("Total") + campo});
    ConfereValoresCabem(DocumentoRepasses(repasses("01.01.2016", "31.12.2016")), nomes);
}

// The widest amount a NUMERIC(18,2) column holds (its 64-bit integer at scale 2).
const Decimal MaisLargo = Decimal::Converte("-92233720368547758.08");

// One line of each report, column c holding valor(c); the totals the same.
template <typename Valor>
std::pair<MapaLeisDecretos, Repasses> UmaLinhaDeCada(Valor valor)
{
    // Builds a one-line report of each kind without the database. Each column of the line and of
    // the totals gets valor(c), so a caller can give every column its own amount.
    MapaLeisDecretos mapa;
    LinhaMapa lei;
    lei.codaudesp = "1101";
    lei.lei = "1234";
    lei.decreto = "15";
    for (int c = 0; c < ColunasMapa; ++c) lei.valores[size_t(c)] = mapa.totais[size_t(c)] = valor(c);
    mapa.linhas = {lei};
    Repasses repasses;
    LinhaRepasse repasse;
    repasse.mes = "Jan";
    repasse.orgao = "1101-PREFEITURA MUNI";
    for (int c = 0; c < ColunasRepasse; ++c) repasse.valores[size_t(c)] = repasses.totais[size_t(c)] = valor(c);
    repasses.linhas = {repasse};
    return {mapa, repasses};
}

// No amount loses a digit, in a line or in the totals: one too wide for its
// column is drawn smaller.
TEST(LayoutsValores, TheWidestNumericAmountIsDrawnWholeInLinesAndTotals)
{
    // The same widest amount goes in every column and every total.
    const auto [mapa, repasses] = UmaLinhaDeCada([](int) { return MaisLargo; });
    // The span lets the map's and the transfers' field lists, of different lengths, share one pair
    // type.
    const std::pair<Documento, std::span<const char* const>> relatorios[] = {
        {DocumentoMapaLeisDecretos(mapa), CamposValorMapa}, {DocumentoRepasses(repasses), CamposValorRepasse}};
    for (const auto& [documento, campos] : relatorios) {
        std::vector<QString> nomes;
        for (const char* campo : campos) {
            SCOPED_TRACE(campo);
            nomes.insert(nomes.end(), {campo, QStringLiteral("Total") + campo});
            // The expected text groups thousands with points and keeps all seventeen integer
            // digits, so no digit was dropped to make the value fit.
            EXPECT_EQ(Textos(documento, campo), QStringList{"-92.233.720.368.547.758,08"});
            EXPECT_EQ(Textos(documento, QStringLiteral("Total") + campo), QStringList{"-92.233.720.368.547.758,08"});
        }
        ConfereValoresCabem(documento, nomes);
    }
}

// Every column holds another amount; each, in the line and in the totals,
// stands under its own heading (two headings swapped, as EXCESSO DE
// ARRECADAÇÃO and OP.CRÉDITO could be, would show).
TEST(LayoutsValores, EachAmountStandsUnderItsOwnHeading)
{
    // Column c gets c + 1 followed by 111.11: 1111.11 for the first column, 2111.11 for the
    // second, up to 8111.11 for the map's eighth. A swapped pair therefore shows.
    const auto [mapa, repasses] = UmaLinhaDeCada([](int c) { return Decimal::Converte(QString::number(c + 1) + "111.11"); });
    // Each map field paired with the heading text expected above it: the group title and the
    // column title, separated by a space.
    const std::vector<std::pair<const char*, const char*>> titulosMapa = {
        {"SUPLEMENTAR", "TIPO DE CRÉDITO SUPLEMENTAR"}, {"ESPECIAL", "TIPO DE CRÉDITO ESPECIAL"},
        {"EXTRA", "TIPO DE CRÉDITO EXTRAORD"},          {"ANULACAO", "FONTE DE RECURSOS ANULAÇÃO"},
        {"EXCESSO", "FONTE DE RECURSOS EXCESSO DE ARRECADAÇÃO"}, {"CREDITO", "FONTE DE RECURSOS OP.CRÉDITO"},
        {"SUPER", "FONTE DE RECURSOS SUPERAVIT FINANCEIRO"}, {"RESERVA", "FONTE DE RECURSOS RESERVA DE CONTINGÊNCIA"}};
    std::vector<std::pair<const char*, const char*>> titulosRepasses;
    // The transfers report's headings are its field names.
    for (const char* campo : CamposValorRepasse) titulosRepasses.emplace_back(campo, campo);
    const std::pair<Documento, std::vector<std::pair<const char*, const char*>>> relatorios[] = {
        {DocumentoMapaLeisDecretos(mapa), titulosMapa}, {DocumentoRepasses(repasses), titulosRepasses}};
    for (const auto& [documento, titulos] : relatorios) {
        for (size_t c = 0; c < titulos.size(); ++c) {
            const auto& [campo, titulo] = titulos[c];
            SCOPED_TRACE(campo);
            for (const QString& nome : {QString::fromLatin1(campo), QStringLiteral("Total") + campo}) {
                const std::vector<ItemDesenhado> itens = documento.itens(nome);
                ASSERT_EQ(itens.size(), 1u) << nome.toStdString();
                // The expected text is rebuilt from c the same way the fixture built it, then
                // formatted as the layout draws amounts.
                EXPECT_EQ(itens[0].texto, FormataValor(Decimal::Converte(QString::number(c + 1) + "111.11")));
                EXPECT_EQ(TituloSobre(documento, itens[0]), QString::fromUtf8(titulo)) << nome.toStdString();
            }
        }
    }
}

TEST_F(Layouts, LongMapRepeatsTheHeadingOnEveryPageAndNumbersThePages)
{
    // A Firebird block adds 90 decrees under law 1400, each with one DESALD row, enough lines to
    // run past one page.
    dm->SQL("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 90) DO BEGIN "
            "INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (1000 + :I, '2016-07-01', 1400, '2016-06-30'); "
            "INSERT INTO DESALD VALUES (1000 + :I, 101, 1000 + :I, '2016-07-01', 100 + :I, 3); I = I + 1; END END");

    const Documento documento = DocumentoMapaLeisDecretos(mapa("01.01.2016", "31.12.2016"));

    ASSERT_GE(documento.paginas.size(), 2u);
    const int paginas = int(documento.paginas.size());
    QStringList numeros;
    // Builds "Página 1 de N" through "Página N de N". The page-number field must read these in
    // page order, one per page.
    for (int pagina = 1; pagina <= paginas; ++pagina) numeros << QString::fromUtf8("Página %1 de %2").arg(pagina).arg(paginas);
    EXPECT_EQ(Textos(documento, "ppSystemVariable1"), numeros);
    EXPECT_EQ(Textos(documento, "Tit3").size(), paginas);
    EXPECT_EQ(documento.itens("CaixaCabecalho").size(), size_t(paginas));
    // 92 is the two seed-year lines plus the 90 added.
    EXPECT_EQ(Textos(documento, "DECRETO").size(), 92);
    // The totals are drawn once, after the last line, not on every page.
    EXPECT_EQ(Textos(documento, "ppLabelTotais").size(), 1);
}

TEST_F(Layouts, WithoutLinesThePageSaysSoUnderTheHeading)
{
    // January 2016 has no map lines, and a transfers period whose start falls after its end has
    // none either.
    for (const Documento& documento : {DocumentoMapaLeisDecretos(mapa("01.01.2016", "31.01.2016")),
                                       DocumentoRepasses(repasses("01.04.2016", "31.03.2016"))}) {
        ASSERT_EQ(documento.paginas.size(), 1u);
        EXPECT_EQ(Textos(documento, "SemDados"), QStringList{"Nenhum registro encontrado"});
        // The heading is still drawn when there are no lines, but the totals are not.
        EXPECT_EQ(Textos(documento, "LBLCONC"), QStringList{"CONSOLIDADO"});
        EXPECT_TRUE(documento.itens("ppLabelTotais").empty());
    }
}

TEST_F(Layouts, TransfersOfOneEntityWithItsLogo)
{
    // Makes a 40 x 40 PNG in memory to stand in the LOGO table.
    QImage imagem(40, 40, QImage::Format_RGB32);
    imagem.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    // fromLatin1 maps each byte to the character of the same value, so the conversion loses no
    // byte of the PNG.
    dm->SQL("UPDATE LOGO SET LOGO = ?", {QString::fromLatin1(png)});

    // Choosing one entity, {1, "2"}, swaps CONSOLIDADO for that entity's own name and brings in
    // its logo.
    const Documento documento = DocumentoRepasses(repasses("01.01.2016", "31.03.2016", {1, "2"}));

    EXPECT_EQ(Textos(documento, "NOME_ENTIDADE"), QStringList{QString::fromUtf8("CÂMARA MUNICIPAL DE VÁRZEA ALEGRE")});
    EXPECT_TRUE(documento.itens("LBLCONC").empty());
    ASSERT_EQ(documento.itens("LOGO").size(), 1u);
    EXPECT_EQ(documento.itens("LOGO")[0].figura.size(), QSize(40, 40));
    EXPECT_EQ(Textos(documento, "MES"), QStringList({"Jan", "Fev", "Mar"}));
    EXPECT_EQ(Textos(documento, "ORGAO"), QStringList(3, "1101-PREFEITURA MUNI"));
    // Three months of 25.000,00 each give the 75.000,00 total.
    EXPECT_EQ(Textos(documento, "CM"), QStringList(3, "25.000,00"));
    EXPECT_EQ(Textos(documento, "TotalCM"), QStringList{"75.000,00"});
    EXPECT_EQ(Textos(documento, "TotalSAAE"), QStringList{"24.000,00"});

    const QString arquivo = pasta.filePath("repasses.pdf");
    GravaPdf(documento, arquivo, TituloRepasses);
    // simplified leaves single spaces, so the totals label and its first amount read as one
    // phrase, "TOTAIS 75.000,00".
    const QString texto = Executa("pdftotext", {"-layout", arquivo, "-"}).simplified();
    for (const char* esperado : {"DEMONSTRATIVO DAS TRANSFERÊNCIAS FINANCEIRAS REPASSADAS PELA PREFEITURA", "ÓRGÃO",
                                 "ENTIDADE", "FUNDEB", "OUTROS", "TOTAIS 75.000,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

}  // namespace
}  // namespace qarpa::teste
