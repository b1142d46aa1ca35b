// The printed map of laws and decrees and transfers report on fixture
// databases: the drawn-item list and the PDF read back with poppler.
#include "../RelatorioTeste.h"

#include "reports/layouts/LayoutMapaLeisDecretos.h"
#include "reports/layouts/LayoutRepasses.h"
#include "reports/motor/Desenho.h"
#include "reports/motor/Fontes.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace qarpa::teste {
namespace {

using namespace relatorio;

// Fonts need a GUI application; the offscreen platform serves.
class AmbienteGui : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "test_leis_repasses_layouts";
        static char* argv[] = {nome, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QGuiApplication> app_;
};
const auto* const ambiente = ::testing::AddGlobalTestEnvironment(new AmbienteGui);

QStringList Textos(const Documento& documento, const QString& nome)
{
    QStringList textos;
    for (const ItemDesenhado& item : documento.itens(nome)) textos << item.texto;
    return textos;
}

QString Executa(const QString& programa, const QStringList& argumentos)
{
    QProcess processo;
    processo.start(programa, argumentos);
    EXPECT_TRUE(processo.waitForFinished(30000)) << programa.toStdString();
    EXPECT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// Every amount drawn in full inside its own box.
void ConfereValoresCabem(const Documento& documento, const std::vector<QString>& nomes)
{
    int conferidos = 0;
    for (const QString& nome : nomes)
        for (const ItemDesenhado& item : documento.itens(nome)) {
            EXPECT_LE(LarguraTextoMm(item.fonte, item.texto), item.mm.width()) << nome.toStdString() << " " << item.texto.toStdString();
            ++conferidos;
        }
    EXPECT_GT(conferidos, 0);
}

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

    EXPECT_EQ(Textos(documento, "LEI"), QStringList({"1234", "1301"}));
    const std::vector<ItemDesenhado> leis = documento.itens("LEI");
    EXPECT_TRUE(leis[0].fonte.sublinhado);
    EXPECT_FALSE(leis[1].fonte.sublinhado);
    EXPECT_FALSE(documento.itens("DECRETO")[0].fonte.sublinhado);
    EXPECT_EQ(Textos(documento, "ANULACAO"), QStringList({"20.000,00", ""}));
    EXPECT_EQ(Textos(documento, "RESERVA"), QStringList({"", "-10.000,00"}));
    EXPECT_EQ(Textos(documento, "ppLabelTotais"), QStringList{"TOTAIS"});
    EXPECT_EQ(Textos(documento, "TotalRESERVA"), QStringList{"-10.000,00"});
    EXPECT_EQ(Textos(documento, "TotalEXTRA"), QStringList{"0,00"});
    for (int lugar = 1; lugar <= 3; ++lugar)
        EXPECT_EQ(Textos(documento, QStringLiteral("nome%1").arg(lugar)), QStringList{""}) << "no signatures";

    const QString arquivo = pasta.filePath("leis.pdf");
    GravaPdf(documento, arquivo, TituloMapa);
    EXPECT_TRUE(Executa("pdfinfo", {arquivo}).simplified().contains("Page size: 842 x 595 pts (A4)"));
    const QString texto = Executa("pdftotext", {"-layout", arquivo, "-"});
    for (const char* esperado : {"MAPA DEMONSTRATIVO DAS LEIS E DECRETOS REFERENTES AOS CRÉDITOS ADICIONAIS",
                                 "PERIODO: 01.01.2016 até 31.12.2016", "AUTORIZAÇÃO", "FONTE DE RECURSOS", "TOTAIS",
                                 "50.000,00", "-10.000,00", "CNPJ: 12.345.678/0001-90", "CONSOLIDADO"})
        EXPECT_TRUE(texto.simplified().contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_TRUE(Executa("pdffonts", {arquivo}).contains("LiberationSerif"));
}

TEST_F(Layouts, NineDigitAmountsAndTenDigitTotalsFitTheirColumns)
{
    dm->SQL("UPDATE DESALD SET VALOR = IIF(VALOR < 0, -987654321.09, 987654321.09)");
    dm->SQL("INSERT INTO DESALD SELECT ID + 10, FICHA, DECRETO, DTLAN, VALOR, IE FROM DESALD");
    dm->SQL("UPDATE DESPAG SET VAPAG = 999999999.99");
    const MapaLeisDecretos leis = mapa("01.01.2016", "31.12.2016");
    ASSERT_EQ(leis.totais[3], Decimal::Converte("1975308642.18"));

    std::vector<QString> nomes;
    for (const char* campo : CamposValorMapa) nomes.insert(nomes.end(), {campo, QStringLiteral("Total") + campo});
    ConfereValoresCabem(DocumentoMapaLeisDecretos(leis), nomes);
    nomes.clear();
    for (const char* campo : CamposValorRepasse) nomes.insert(nomes.end(), {campo, QStringLiteral("Total") + campo});
    ConfereValoresCabem(DocumentoRepasses(repasses("01.01.2016", "31.12.2016")), nomes);
}

TEST_F(Layouts, LongMapRepeatsTheHeadingOnEveryPageAndNumbersThePages)
{
    dm->SQL("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 90) DO BEGIN "
            "INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (1000 + :I, '2016-07-01', 1400, '2016-06-30'); "
            "INSERT INTO DESALD VALUES (1000 + :I, 101, 1000 + :I, '2016-07-01', 100 + :I, 3); I = I + 1; END END");

    const Documento documento = DocumentoMapaLeisDecretos(mapa("01.01.2016", "31.12.2016"));

    ASSERT_GE(documento.paginas.size(), 2u);
    const int paginas = int(documento.paginas.size());
    QStringList numeros;
    for (int pagina = 1; pagina <= paginas; ++pagina) numeros << QString::fromUtf8("Página %1 de %2").arg(pagina).arg(paginas);
    EXPECT_EQ(Textos(documento, "ppSystemVariable1"), numeros);
    EXPECT_EQ(Textos(documento, "Tit3").size(), paginas);
    EXPECT_EQ(documento.itens("CaixaCabecalho").size(), size_t(paginas));
    EXPECT_EQ(Textos(documento, "DECRETO").size(), 92);
    EXPECT_EQ(Textos(documento, "ppLabelTotais").size(), 1);
}

TEST_F(Layouts, WithoutLinesThePageSaysSoUnderTheHeading)
{
    for (const Documento& documento : {DocumentoMapaLeisDecretos(mapa("01.01.2016", "31.01.2016")),
                                       DocumentoRepasses(repasses("01.04.2016", "31.03.2016"))}) {
        ASSERT_EQ(documento.paginas.size(), 1u);
        EXPECT_EQ(Textos(documento, "SemDados"), QStringList{"Nenhum registro encontrado"});
        EXPECT_EQ(Textos(documento, "LBLCONC"), QStringList{"CONSOLIDADO"});
        EXPECT_TRUE(documento.itens("ppLabelTotais").empty());
    }
}

TEST_F(Layouts, TransfersOfOneEntityWithItsLogo)
{
    QImage imagem(40, 40, QImage::Format_RGB32);
    imagem.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    dm->SQL("UPDATE LOGO SET LOGO = ?", {QString::fromLatin1(png)});

    const Documento documento = DocumentoRepasses(repasses("01.01.2016", "31.03.2016", {1, "2"}));

    EXPECT_EQ(Textos(documento, "NOME_ENTIDADE"), QStringList{QString::fromUtf8("CÂMARA MUNICIPAL DE VÁRZEA ALEGRE")});
    EXPECT_TRUE(documento.itens("LBLCONC").empty());
    ASSERT_EQ(documento.itens("LOGO").size(), 1u);
    EXPECT_EQ(documento.itens("LOGO")[0].figura.size(), QSize(40, 40));
    EXPECT_EQ(Textos(documento, "MES"), QStringList({"Jan", "Fev", "Mar"}));
    EXPECT_EQ(Textos(documento, "ORGAO"), QStringList(3, "1101-PREFEITURA MUNI"));
    EXPECT_EQ(Textos(documento, "CM"), QStringList(3, "25.000,00"));
    EXPECT_EQ(Textos(documento, "TotalCM"), QStringList{"75.000,00"});
    EXPECT_EQ(Textos(documento, "TotalSAAE"), QStringList{"24.000,00"});

    const QString arquivo = pasta.filePath("repasses.pdf");
    GravaPdf(documento, arquivo, TituloRepasses);
    const QString texto = Executa("pdftotext", {"-layout", arquivo, "-"}).simplified();
    for (const char* esperado : {"DEMONSTRATIVO DAS TRANSFERÊNCIAS FINANCEIRAS REPASSADAS PELA PREFEITURA", "ÓRGÃO",
                                 "ENTIDADE", "FUNDEB", "OUTROS", "TOTAIS 75.000,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

}  // namespace
}  // namespace qarpa::teste
