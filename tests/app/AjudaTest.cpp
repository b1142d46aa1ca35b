// The guide inside the program: F1 in the generator, the entity register and
// the annex window opens it at that window's section, "Ajuda" at its table
// of contents, and every section a window names, every link and every
// picture of the guide exists in the program's resources.
#include "GeradorAberto.h"
#include "ModuloTeste.h"
#include "data/ConsultasErroBanco.h"
#include "fixtures/ExecutaSqlTeste.h"
#include "reports/janelas/TFrmAnexos.h"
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
