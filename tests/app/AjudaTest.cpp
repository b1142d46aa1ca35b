// The guide inside the program: F1 in every window opens it at the section
// written for that window, "Ajuda" at its table of contents, and every
// section a window names, every link and every picture of the guide exists
// in the program's resources.
#include "GeradorAberto.h"
#include "ModuloTeste.h"
#include "data/ConsultasErroBanco.h"
#include "fixtures/ExecutaSqlTeste.h"
#include "errors/TfrmAppException.h"
#include "registers/TFrmCadLic.h"
#include "registers/TFrmCargos.h"
#include "registers/TFrmEntidade.h"
#include "registers/TFrmMunic.h"
#include "registers/TFrmReceitaFundeb.h"
#include "registers/TFrmRelaciona.h"
#include "reports/janelas/PreviaRelatorio.h"
#include "reports/janelas/TFrmAnexos.h"
#include "reports/janelas/TFrmRREO07.h"
#include "reports/janelas/TFrmRelMapaLeisDecretos.h"
#include "reports/janelas/TFrmRelRepasses.h"
#include "ui/ModaisRoteirizados.h"
#include "ui/ajuda/AjudaF1.h"
#include "ui/ajuda/JanelaGuia.h"
#include "ui/ajuda/NavegadorGuia.h"
#include "ui/ajuda/SecoesGuia.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTextBlock>

using namespace qarpa;
using namespace qarpa::teste;

namespace {

// The guide open over `janela`, at `endereco` ("file#section"), with the
// section's heading at the top of the page in view.
void VerificaSecao(QWidget* janela, const QString& endereco, const QString& titulo) {
    auto* guia = janela->findChild<JanelaGuia*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY2(guia, qPrintable(janela->objectName()));
    QVERIFY(guia->isVisible());
    NavegadorGuia* navegador = guia->navegador();
    QCOMPARE(navegador->source(), EnderecoGuia(endereco));
    QTRY_COMPARE(navegador->cursorForPosition(QPoint(8, 8)).block().text(), titulo);
}

// The anchors of the headings and the link targets of one page of the guide.
struct Pagina {
    QSet<QString> ancoras;
    QList<QUrl> links;
    QList<QUrl> imagens;
};

Pagina LePagina(const QString& arquivo) {
    NavegadorGuia navegador;
    navegador.setSource(EnderecoGuia(arquivo));
    Pagina pagina;
    for (QTextBlock bloco = navegador.document()->begin(); bloco.isValid(); bloco = bloco.next()) {
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat formato = it.fragment().charFormat();
            if (formato.isImageFormat())
                pagina.imagens << navegador.source().resolved(QUrl(formato.toImageFormat().name()));
            else if (formato.isAnchor() && !formato.anchorHref().isEmpty())
                pagina.links << navegador.source().resolved(QUrl(formato.anchorHref()));
            for (const QString& nome : formato.anchorNames()) pagina.ancoras << nome;
        }
    }
    return pagina;
}

// The window of that object name, over the module's databases, as its
// button or the annex window creates it.
std::unique_ptr<QWidget> CriaJanela(const QString& nome, ModuloTeste& modulo, TfrmAppException& tratador,
                                    const ServicosRelatorio& servicos) {
    TDM& dm = *modulo.dm;
    if (nome == "FrmMunic") return std::make_unique<TFrmMunic>(dm, modulo.dialogos);
    if (nome == "FrmEntidade") return std::make_unique<TFrmEntidade>(dm, modulo.dialogos);
    if (nome == "FrmCargos") return std::make_unique<TFrmCargos>(dm);
    if (nome == "FrmRelaciona") return std::make_unique<TFrmRelaciona>(dm);
    if (nome == "FrmReceitaFundeb") return std::make_unique<TFrmReceitaFundeb>(dm);
    if (nome == "FrmCadLic") return std::make_unique<TFrmCadLic>(dm, tratador);
    if (nome == "FrmAnexos") return std::make_unique<TFrmAnexos>(servicos);
    if (nome == "FrmRelMapaLeisDecretos") return std::make_unique<TFrmRelMapaLeisDecretos>(servicos, relatorio::EscolhaEntidade{});
    if (nome == "FrmRelRepasses") return std::make_unique<TFrmRelRepasses>(servicos, relatorio::EscolhaEntidade{});
    if (nome == "FrmRREO07") return std::make_unique<TFrmRREO07>(servicos);
    relatorio::Documento documento;
    documento.pagina = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    documento.paginas.resize(1);
    return std::make_unique<PreviaRelatorio>(std::move(documento), 100, QStringLiteral("Teste"), modulo.dialogos);
}

}  // namespace

class AjudaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qApp->installEventFilter(&ajuda_); }

    void f1InTheGeneratorOpensItsSection() {
        ModuloTeste modulo;
        GeradorAberto gerador(modulo);
        auto* periodo = gerador.gerador->findChild<QComboBox*>(QStringLiteral("CbMes"));
        periodo->setFocus();
        QTest::keyClick(periodo, Qt::Key_F1);
        VerificaSecao(&gerador.janela, QStringLiteral("rotina.md#o-gerador-txt"), QStringLiteral("O gerador TXT"));
        // F1 again reuses the open guide.
        QTest::keyClick(periodo, Qt::Key_F1);
        QCOMPARE(gerador.janela.findChildren<JanelaGuia*>().size(), 1);
    }

    // The register is modal: the guide opens over it, where it is not blocked.
    void f1InTheEntityRegisterOpensItsSection() {
        ModuloTeste modulo;
        ExecutaSqlTeste(modulo.bancos.host, QStringLiteral("UPDATE CADCLI SET COD_MUNIC = 123; COMMIT;"));
        ModaisRoteirizados modais;
        bool aberta = false;
        modais.proximo([&aberta](QDialog& janela) {
            auto* grade = janela.findChild<QTableView*>(QStringLiteral("dbgrid1"));
            QVERIFY(grade);
            QTest::keyClick(grade, Qt::Key_F1);
            VerificaSecao(&janela, QStringLiteral("cadastros.md#entidades"), QStringLiteral("Entidades"));
            aberta = true;
        });
        TFrmPrincipalPA8& principal = modulo.inicia();
        Clica(principal, "btnentidade");
        QCOMPARE(modais.abertas, QStringList{QStringLiteral("FrmEntidade")});
        QVERIFY(aberta);
    }

    void f1InTheAnnexWindowOpensItsSection() {
        ModuloTeste modulo;
        ConsultasErroBanco consultas;
        TFrmPrincipalPA8& principal = modulo.inicia();
        principal.defineFabricaAnexos([&] { return new TFrmAnexos({*modulo.dm, modulo.dialogos, modulo.acoes, consultas}); });
        Clica(principal, "btnAnexos");
        auto* anexos = principal.areaMdi()->subWindowList().constFirst()->widget();
        auto* lista = anexos->findChild<QListWidget*>(QStringLiteral("CheckAnexos"));
        QTest::keyClick(lista, Qt::Key_F1);
        VerificaSecao(&principal, QStringLiteral("relatorios.md#a-janela-anexos"), QStringLiteral("A janela Anexos"));
    }

    // One window pointed at another's section passes the checks of the
    // guide's links: each window against the heading written for it.
    void f1InEveryWindowOpensItsOwnSection_data() {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<QString>("titulo");
        const char* const tabela[][3] = {
            {"FrmMunic", "cadastros.md#código-do-município", "Código do município"},
            {"FrmEntidade", "cadastros.md#entidades", "Entidades"},
            {"FrmCargos", "cadastros.md#cargos", "Cargos"},
            {"FrmRelaciona", "cadastros.md#cargos-por-entidade-e-período", "Cargos por entidade e período"},
            {"FrmReceitaFundeb", "cadastros.md#receitas-do-fundeb", "Receitas do FUNDEB"},
            {"FrmCadLic", "cadastros.md#licitações", "Licitações"},
            {"FrmAnexos", "relatorios.md#a-janela-anexos", "A janela Anexos"},
            {"FrmRelMapaLeisDecretos", "relatorios.md#o-mapa-das-leis-e-decretos", "O mapa das leis e decretos"},
            {"FrmRelRepasses", "relatorios.md#as-transferências-às-entidades", "As transferências às entidades"},
            {"FrmRREO07", "relatorios.md#os-restos-a-pagar-por-poder-e-órgão", "Os restos a pagar por poder e órgão"},
            {"PreviaRelatorio", "relatorios.md#visualizar-imprimir-e-salvar", "Visualizar, imprimir e salvar"},
        };
        for (const auto& [janela, endereco, titulo] : tabela)
            QTest::newRow(janela) << QString::fromLatin1(janela) << QString::fromUtf8(endereco) << QString::fromUtf8(titulo);
    }

    void f1InEveryWindowOpensItsOwnSection() {
        QFETCH(QString, janela);
        QFETCH(QString, endereco);
        QFETCH(QString, titulo);
        ModuloTeste modulo;
        TfrmAppException tratador(modulo.dialogos, modulo.acoes);
        ConsultasErroBanco consultas;
        const std::unique_ptr<QWidget> aberta =
            CriaJanela(janela, modulo, tratador, {*modulo.dm, modulo.dialogos, modulo.acoes, consultas});
        QCOMPARE(aberta->objectName(), janela);
        QTest::keyClick(aberta.get(), Qt::Key_F1);
        VerificaSecao(aberta.get(), endereco, titulo);
    }

    void ajudaOpensTheTableOfContents() {
        ModuloTeste modulo;
        TFrmPrincipalPA8& principal = modulo.inicia();
        Clica(principal, "btnAjuda");
        VerificaSecao(&principal, QStringLiteral("README.md"), QString::fromUtf8("Guia do usuário do QAR/PA"));
    }

    // A renamed heading or file breaks F1 and the links silently otherwise.
    void everySectionLinkAndPictureOfTheGuideExists() {
        QHash<QString, Pagina> paginas;
        for (const QString& arquivo : QDir(QStringLiteral(":/guia")).entryList({QStringLiteral("*.md")}))
            paginas.insert(arquivo, LePagina(arquivo));
        QVERIFY(paginas.contains(QStringLiteral("README.md")));
        // The checks below would pass on pages read without their links or pictures.
        QVERIFY(paginas[QStringLiteral("README.md")].links.size() > 10);
        QVERIFY(!paginas[QStringLiteral("rotina.md")].imagens.isEmpty());

        const auto existe = [&paginas](const QUrl& endereco) {
            const QString arquivo = endereco.path().section(QLatin1Char('/'), -1);
            return endereco.scheme() == QLatin1String("qrc") && endereco.path() == "/guia/" + arquivo &&
                   paginas.contains(arquivo) &&
                   (!endereco.hasFragment() || paginas[arquivo].ancoras.contains(endereco.fragment(QUrl::FullyDecoded)));
        };
        for (const SecaoGuia& secao : SecoesGuia())
            QVERIFY2(existe(EnderecoGuia(QString::fromUtf8(secao.endereco))), secao.endereco);
        for (auto pagina = paginas.cbegin(); pagina != paginas.cend(); ++pagina) {
            for (const QUrl& link : pagina->links)
                QVERIFY2(existe(link), qPrintable(pagina.key() + " -> " + link.toString()));
            for (const QUrl& imagem : pagina->imagens)
                QVERIFY2(QFile::exists(':' + imagem.path()), qPrintable(pagina.key() + " -> " + imagem.toString()));
        }
        // Anchors as GitHub makes them, so the links work on the repository's pages too.
        QCOMPARE(AncoraDoTitulo(QString::fromUtf8("Verificações prévias: o que cada mensagem quer dizer")),
                 QString::fromUtf8("verificações-prévias-o-que-cada-mensagem-quer-dizer"));
        QCOMPARE(AncoraDoTitulo(QStringLiteral("O arquivo MORV.INI")), QStringLiteral("o-arquivo-morvini"));
    }

private:
    AjudaF1 ajuda_;
};

QTEST_MAIN(AjudaTest)
#include "AjudaTest.moc"
