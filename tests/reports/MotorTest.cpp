// The band engine: the amount format, the font twins, texts cut and wrapped
// in their boxes, hidden items, groups kept together, "page N of M" and
// the page printed when there is no record.
#include "../common/ImprimeQString.h"
#include "AplicacaoGui.h"
#include "common/FormataValor.h"
#include "common/Excecoes.h"
#include "reports/motor/Desenho.h"
#include "reports/motor/Documento.h"
#include "reports/motor/Fontes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace qarpa::relatorio {
namespace {

const auto* const ambiente = ::testing::AddGlobalTestEnvironment(new teste::AplicacaoGui);

// Records of one text field "T" and one group field "G".
class Registros : public Dados {
public:
    explicit Registros(std::vector<std::pair<QString, QString>> linhas) : linhas_(std::move(linhas)) {}
    int quantidade() const override { return int(linhas_.size()); }
    ValorCampo valor(int registro, const QString& campo) const override {
        const auto& linha = linhas_.at(size_t(registro));
        return campo == QLatin1String("G") ? linha.second : linha.first;
    }

private:
    std::vector<std::pair<QString, QString>> linhas_;
};

Item Texto(const QString& nome, QRectF mm, const QString& campo = QStringLiteral("T")) {
    Item item;
    item.tipo = TipoItem::Dado;
    item.nome = nome;
    item.campo = campo;
    item.mm = mm;
    return item;
}

// A4 portrait, 10 mm margins, 10 mm details: 27 details fit under no title.
Layout Simples() {
    Layout layout;
    layout.margensMm = QMarginsF(10, 10, 10, 10);
    layout.detalhe.alturaMm = 10;
    layout.detalhe.itens.push_back(Texto("T", {0, 0, 100, 0}));
    return layout;
}

TEST(FormataValor, BrazilianSeparatorsTwoDecimalsLeadingMinus) {
    const std::vector<std::pair<const char*, const char*>> casos = {
        {"0", "0,00"},          {"5.5", "5,50"},          {"999.99", "999,99"},   {"1000", "1.000,00"},
        {"-3000", "-3.000,00"}, {"1234567.89", "1.234.567,89"}, {"-0.001", "0,00"}, {"999.995", "1.000,00"},
        {"-100000", "-100.000,00"},
    };
    for (const auto& [valor, texto] : casos) EXPECT_EQ(FormataValor(Decimal::Converte(valor)), QString::fromUtf8(texto));
}

TEST(Fontes, WindowsFamiliesComeOutAsTheirMetricTwins) {
    EXPECT_EQ(FamiliaDisponivel("Times New Roman"), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(FamiliaDisponivel("Arial"), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(FamiliaDisponivel("Liberation Mono"), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(FamiliaDisponivel("Fonte Inexistente"), QStringLiteral("DejaVu Sans"));
    // Times New Roman's advance widths: 17070 units of 2048 per em, at 10 pt 29.40 mm.
    Fonte times;
    times.pontos = 10;
    EXPECT_NEAR(LarguraTextoMm(times, "RESTOS A PAGAR"), 29.40, 0.01);
}

TEST(Motor, LongTextsAreCutOrWrappedInsideTheirBox) {
    Layout layout = Simples();
    layout.detalhe.cresce = true;
    layout.detalhe.itens.front().mm.setWidth(20);
    Item quebrado = Texto("Q", {30, 0, 30, 0});
    quebrado.quebra = true;
    layout.detalhe.itens.push_back(quebrado);
    Item oculto = Texto("Oculto", {70, 0, 20, 0});
    oculto.visivel = false;
    layout.detalhe.itens.push_back(oculto);
    Item figura;
    figura.tipo = TipoItem::Figura;
    figura.nome = QStringLiteral("Figura");
    figura.mm = QRectF(100, 1, 8, 4);
    figura.figura = QImage(16, 8, QImage::Format_RGB32);
    layout.detalhe.itens.push_back(figura);

    const QString longo = QStringLiteral("SECRETARIA MUNICIPAL DE EDUCAÇÃO E CULTURA");
    const Documento documento = MontaDocumento(layout, Registros({{longo, "1"}, {"curto", "1"}}));
    const auto cortados = documento.itens("T");
    ASSERT_EQ(cortados.size(), 2u);
    EXPECT_TRUE(longo.startsWith(cortados[0].texto));
    EXPECT_LT(cortados[0].texto.size(), longo.size());
    EXPECT_LE(LarguraTextoMm(cortados[0].fonte, cortados[0].texto), 20.0);

    const auto linhas = documento.itens("Q");
    ASSERT_GT(linhas.size(), 3u);
    QStringList juntas;
    for (size_t i = 0; i + 1 < linhas.size(); ++i) juntas << linhas[i].texto;
    EXPECT_EQ(juntas.join(' '), longo);
    EXPECT_GT(linhas[1].mm.top(), linhas[0].mm.top());
    // The wrapped record grew its band: the next record starts below its last line.
    EXPECT_GE(cortados[1].mm.top(), linhas[linhas.size() - 2].mm.bottom() - 0.01);
    EXPECT_TRUE(documento.itens("Oculto").empty());
    // Pictures keep their box, moved by the margins and the band.
    ASSERT_EQ(documento.itens("Figura").size(), 2u);
    EXPECT_EQ(documento.itens("Figura")[0].mm, QRectF(110, 11, 8, 4));
}

TEST(Motor, AGroupThatFitsOnAPageIsNeverSplit) {
    Layout layout = Simples();
    layout.campoGrupo = QStringLiteral("G");
    std::vector<std::pair<QString, QString>> linhas;
    // Runs of 10: the third starts at detail 21 and would end past detail 27.
    for (int i = 0; i < 40; ++i) linhas.emplace_back(QString::number(i), QString::number(i / 10));
    const Documento documento = MontaDocumento(layout, Registros(linhas));
    ASSERT_EQ(documento.paginas.size(), 2u);
    EXPECT_EQ(documento.paginas[0].itens.size(), 20u);
    EXPECT_EQ(documento.paginas[1].itens.front().texto, QStringLiteral("20"));

    layout.grupoJunto = false;
    EXPECT_EQ(MontaDocumento(layout, Registros(linhas)).paginas[0].itens.size(), 27u);
}

TEST(Motor, PageNumbersKnowTheCountAndEmptyReportsSaySo) {
    Layout layout = Simples();
    Banda rodape;
    rodape.alturaMm = 8;
    Item numero;
    numero.tipo = TipoItem::Pagina;
    numero.nome = QStringLiteral("Numero");
    numero.texto = QString::fromUtf8("Página %1 de %2");
    numero.mm = QRectF(0, 1, 0, 0);
    rodape.itens.push_back(numero);
    layout.rodapePagina = rodape;

    std::vector<std::pair<QString, QString>> linhas(60, {"x", "1"});
    const auto numeros = MontaDocumento(layout, Registros(linhas)).itens("Numero");
    ASSERT_EQ(numeros.size(), 3u);
    EXPECT_EQ(numeros[0].texto, QString::fromUtf8("Página 1 de 3"));
    EXPECT_EQ(numeros[2].texto, QString::fromUtf8("Página 3 de 3"));
    EXPECT_NEAR(numeros[0].mm.top(), 297 - 10 - 8 + 1, 0.01);

    const Documento vazio = MontaDocumento(layout, Registros({}));
    ASSERT_EQ(vazio.paginas.size(), 1u);
    ASSERT_EQ(vazio.itens("SemDados").size(), 1u);
    EXPECT_EQ(vazio.itens("SemDados").front().texto, QStringLiteral("Nenhum registro encontrado"));
}

// Saving as PDF (the command line, the preview's "Salvar PDF..."): a name
// that is not a regular file is refused and left as it is, also behind a
// symbolic link; a cancelled save leaves no file.
TEST(Motor, SavingAsPdfReplacesNoSpecialFileAndStopsWhenCancelled) {
    QTemporaryDir pasta;
    const Documento documento = MontaDocumento(Simples(), Registros({std::pair<QString, QString>("a", "1")}));
    const QString fifo = pasta.filePath("fila");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    const QString atalho = pasta.filePath("atalho.pdf");
    ASSERT_TRUE(QFile::link(fifo, atalho));
    for (const QString& arquivo : {fifo, atalho}) {
        SCOPED_TRACE(arquivo.toStdString());
        try {
            GravaPdf(documento, arquivo, "T");
            ADD_FAILURE() << "saved over a FIFO";
        } catch (const ErroArquivo& erro) {
            EXPECT_TRUE(erro.mensagem().startsWith(QString::fromUtf8("Não foi possível gravar o arquivo ") + arquivo));
        }
    }
    struct stat estado {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &estado), 0);
    EXPECT_TRUE(S_ISFIFO(estado.st_mode));

    EXPECT_THROW(GravaPdf(documento, pasta.filePath("cancelado.pdf"), "T", [] { return true; }), Abortado);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::System), QStringList({"atalho.pdf", "fila"}));
}

// A cancel (a termination signal on the command line) is answered within a
// page of a long report, while it is laid out and while it is drawn; the
// cancelled save leaves nothing behind.
TEST(Motor, ALongReportStopsWithinAPageOfACancel) {
    const Registros registros(std::vector<std::pair<QString, QString>>(27 * 20, {"a", "1"}));
    int paginasMontadas = 0;
    EXPECT_THROW(MontaDocumento(Simples(), registros,
                                [&](int paginas) {
                                    paginasMontadas = paginas;
                                    if (paginas == 3) throw Abortado();
                                }),
                 Abortado);
    EXPECT_EQ(paginasMontadas, 3);

    const Documento documento = MontaDocumento(Simples(), registros);
    ASSERT_EQ(documento.paginas.size(), 20u);
    QTemporaryDir pasta;
    int perguntas = 0;
    EXPECT_THROW(GravaPdf(documento, pasta.filePath("longo.pdf"), "T", [&] { return ++perguntas == 3; }), Abortado);
    EXPECT_EQ(perguntas, 3);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST(Motor, EveryPageTheReportContinuesFromIsClosedByItsRule) {
    Layout layout = Simples();
    Item regra;
    regra.tipo = TipoItem::Linha;
    regra.nome = QStringLiteral("Fecho");
    regra.mm = QRectF(0, 0, 100, 0);
    layout.fechoPagina = Banda{0, false, {regra}};
    std::vector<int> andamento;
    // 27 details a page: three pages, the last one not continued.
    const Documento documento = MontaDocumento(layout, Registros(std::vector<std::pair<QString, QString>>(60, {"x", "1"})),
                                               [&andamento](int paginas) { andamento.push_back(paginas); });
    ASSERT_EQ(documento.paginas.size(), 3u);
    EXPECT_EQ(andamento, (std::vector<int>{1, 2, 3}));
    const auto fechos = documento.itens("Fecho");
    ASSERT_EQ(fechos.size(), 2u);
    // Right under the page's last detail.
    EXPECT_NEAR(fechos[0].mm.top(), 10 + 27 * 10, 0.01);
    for (size_t pagina = 0; pagina < 2; ++pagina)
        EXPECT_EQ(documento.paginas[pagina].itens.back().nome, QStringLiteral("Fecho"));
    EXPECT_NE(documento.paginas[2].itens.back().nome, QStringLiteral("Fecho"));

    // A report may stop its layout from there.
    EXPECT_THROW(MontaDocumento(layout, Registros(std::vector<std::pair<QString, QString>>(60, {"x", "1"})),
                                [](int paginas) { if (paginas == 2) throw std::runtime_error("parado"); }),
                 std::runtime_error);
}

}  // namespace
}  // namespace qarpa::relatorio
