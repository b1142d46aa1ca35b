// The annex window and the annex 7 window on fixture databases, driven by
// object names with a scripted dialog seam: initial state, the check marks
// and the entity group per item, the entity number field, the report
// period handed to the report window, the preview, and the runs that stop
// before it (validation, database error, a cancel during the computation);
// the map and transfers windows with the entity choice; the preview of many
// pages (drawn as they come into view, navigation, zoom, the save actions)
// and printing on a printer set to portrait.
#include "app/TFrmPrincipalPA8.h"
#include "config/AmbienteConfig.h"
#include "data/BaseDados.h"
#include "data/ConsultasErroBanco.h"
#include "fixtures/BancosTeste.h"
#include "fixtures/ExecutaSqlTeste.h"
#include "fixtures/ConteudoArquivo.h"
#include "fixtures/SistemaPequeno.h"
#include "reports/calculo/ExecucaoRREO07.h"
#include "reports/janelas/ImpressaoRelatorio.h"
#include "reports/janelas/PreviaRelatorio.h"
#include "reports/janelas/VistaPaginas.h"
#include "reports/layouts/LayoutRREO07.h"
#include "reports/planilha/Planilha.h"
#include "reports/janelas/TFrmAnexos.h"
#include "reports/janelas/TFrmRREO07.h"
#include "ui/DialogosRoteirizados.h"
#include "ui/ModaisRoteirizados.h"
#include "ui/TfrmAguardeVista.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QStyle>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace qarpa;
using namespace qarpa::teste;

namespace {

struct Ambiente {
    explicit Ambiente(int ano = 2016) {
        bancos = CriaBancosTeste(raiz.filePath("bancos"), ano);
        CarregaRestosAPagar(bancos);
        AmbienteConfig ambiente = AmbienteConfigPadrao();
        ambiente.pastaForcada = bancos.pasta;
        DefineAmbienteConfig(ambiente);
        dm = std::make_unique<TDM>(dialogos, acoes);
        janela = std::make_unique<TFrmAnexos>(ServicosRelatorio{*dm, dialogos, acoes, consultas});
        janela->show();
    }
    ~Ambiente() {
        janela.reset();
        dm.reset();
        DefineAmbienteConfig(AmbienteConfigPadrao());
    }

    template <typename T>
    T* componente(const char* nome) {
        T* achado = janela->findChild<T*>(QString::fromLatin1(nome));
        if (!achado) qFatal("no component %s", nome);
        return achado;
    }
    void clicaItem(int indice) {
        QListWidget* lista = componente<QListWidget>("CheckAnexos");
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(indice)).center());
    }
    // On the check box at the item's left, not on its text.
    void clicaMarca(int indice) {
        QListWidget* lista = componente<QListWidget>("CheckAnexos");
        const QRect item = lista->visualItemRect(lista->item(indice));
        const int indicador = lista->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, lista);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, QPoint(item.left() + 3 + indicador / 2, item.center().y()));
    }
    QList<Qt::CheckState> marcas() {
        QListWidget* lista = componente<QListWidget>("CheckAnexos");
        QList<Qt::CheckState> estados;
        for (int i = 0; i < lista->count(); ++i) estados << lista->item(i)->checkState();
        return estados;
    }

    // Prints; `naPrevia` runs while the preview is open, which it then closes.
    // Returns whether a preview opened.
    bool imprime(const std::function<void(PreviaRelatorio&)>& naPrevia = {}) {
        bool abriu = false;
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto* previa = qobject_cast<PreviaRelatorio*>(QApplication::activeModalWidget());
            if (!previa || !previa->isVisible()) return;
            espera.stop();
            abriu = true;
            if (naPrevia) naPrevia(*previa);
            previa->reject();
        });
        espera.start(20);
        QTest::mouseClick(componente<QPushButton>("BtnImprimir"), Qt::LeftButton);
        return abriu;
    }

    QTemporaryDir raiz;
    BancosTeste bancos;
    DialogosRoteirizados dialogos;
    AcoesGravadas acoes;
    ConsultasErroBanco consultas;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrmAnexos> janela;
};

// Payables still to pay that take the engine a long while: a cancel must interrupt it.
void CalculaApagarLento(const QString& banco) {
    ExecutaSqlTeste(banco, "SET TERM ^;\n"
                           "ALTER PROCEDURE CALCULA_APAGAR (DATA DATE) RETURNS (PKEMP INTEGER, APAGAR NUMERIC(18,2)) AS\n"
                           "DECLARE N BIGINT;\n"
                           "BEGIN\n"
                           "  SELECT COUNT(*) FROM RDB$FIELDS A, RDB$FIELDS B, RDB$FIELDS C, RDB$FIELDS D INTO :N;\n"
                           "  PKEMP = 0; APAGAR = N; SUSPEND;\n"
                           "END^\n"
                           "SET TERM ;^\n"
                           "COMMIT;");
}

// The report window under way, whichever it is.
JanelaRelatorio* RelatorioAberto() {
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (auto* relatorio = qobject_cast<JanelaRelatorio*>(janela)) return relatorio;
    return nullptr;
}

}  // namespace

class AnexosTest : public QObject {
    Q_OBJECT

private slots:
    void estadoInicial();
    void marcaEGrupoDeEntidadeSeguemOItem();
    void numeroDaEntidadeSoAceitaDigitos();
    void lookupPreencheOuMantemAEntidade();
    void periodoEntregueAoRelatorio_data();
    void periodoEntregueAoRelatorio();
    void previaDoAnexo7();
    void validacaoParaAntesDaPrevia();
    void erroDoBancoVaiParaTrata_ErroGravacao();
    void mapaERepassesNaPreviaComAEscolhaDeEntidade();
    void entidadeSemNumeroOuErroDoBancoAntesDaPrevia();
    void btnAnexosAbreJanelasFilhas();
    void focoNaListaNaoMarcaNadaEAListaNaoPula();
    void cancelaDuranteOCalculo();
    void fechaOuCancelaEmCadaEtapa_data();
    void fechaOuCancelaEmCadaEtapa();
    void previaDeMuitasPaginas();
    void salvarNaPreviaNuncaEstragaOArquivoAnterior();
    void impressaoEmRetratoCabeNaPaginaEForaDasMargensDaImpressora();
    void barraDaPreviaPeloTecladoComAsTeclasNasDicas();
    void impressaoDeUmIntervaloDePaginas();
};

void AnexosTest::estadoInicial() {
    Ambiente a;
    QCOMPARE(a.janela->windowTitle(), QStringLiteral("Anexos do TCE - MT"));
    QCOMPARE(a.marcas(), (QList<Qt::CheckState>{Qt::Unchecked, Qt::Unchecked, Qt::Unchecked}));
    QListWidget* lista = a.componente<QListWidget>("CheckAnexos");
    QCOMPARE(lista->currentRow(), -1);
    QCOMPARE(lista->item(2)->text(), QString::fromUtf8("Demonstrativo dos Restos a Pagar por Poder e Órgão"));
    QVERIFY(a.componente<QGroupBox>("GroupMES")->isVisible());
    QCOMPARE(a.componente<QGroupBox>("GroupMES")->title(), QString::fromUtf8("  Período de:  "));
    QVERIFY(!a.componente<QGroupBox>("RgEntidade")->isVisible());
    for (const char* nome : {"EdtMesDe", "EdtMesAte"}) {
        QComboBox* meses = a.componente<QComboBox>(nome);
        QCOMPARE(meses->count(), 12);
        QCOMPARE(meses->currentText(), QStringLiteral("01 - JANEIRO"));
        QCOMPARE(meses->itemText(2), QString::fromUtf8("03 - MARÇO"));
        QCOMPARE(meses->itemText(11), QStringLiteral("12 - DEZEMBRO"));
    }
    QVERIFY(!a.componente<QLineEdit>("EdtEmpresa")->isEnabled());
    QVERIFY(a.componente<QLineEdit>("EdtEmpresa")->text().isEmpty());
    QVERIFY(!a.componente<QToolButton>("LocEmpresa")->isEnabled());
    QVERIFY(a.componente<QLabel>("NomeEmpresa")->text().isEmpty());
    QCOMPARE(a.janela->RgEntidadeIndice(), 0);

    // Nothing selected: printing only reads the exercise year.
    QVERIFY(!a.imprime());
    QCOMPARE(a.janela->AnoATU, QStringLiteral("2016"));
    QVERIFY(a.dialogos.caixas.empty());
}

void AnexosTest::marcaEGrupoDeEntidadeSeguemOItem() {
    Ambiente a;
    a.clicaItem(0);
    QCOMPARE(a.marcas(), (QList<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Unchecked}));
    QVERIFY(a.componente<QGroupBox>("RgEntidade")->isVisible());
    QTest::mouseClick(a.componente<QRadioButton>("RgEntidade1"), Qt::LeftButton);

    for (int item : {1, 2}) {
        a.clicaItem(item);
        QList<Qt::CheckState> esperadas{Qt::Unchecked, Qt::Unchecked, Qt::Unchecked};
        esperadas[item] = Qt::Checked;
        QCOMPARE(a.marcas(), esperadas);
        QVERIFY(!a.componente<QGroupBox>("RgEntidade")->isVisible());
        QVERIFY(a.componente<QGroupBox>("GroupMES")->isVisible());
    }
    // The entity choice made meanwhile stays.
    QCOMPARE(a.janela->RgEntidadeIndice(), 1);
    // Unchecking the selected item's box checks it again.
    QListWidget* lista = a.componente<QListWidget>("CheckAnexos");
    lista->item(2)->setCheckState(Qt::Unchecked);
    QCOMPARE(lista->item(2)->checkState(), Qt::Checked);

    // A click on an item's check box selects and checks it, as one on its text does.
    a.clicaMarca(0);
    QCOMPARE(a.marcas(), (QList<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Unchecked}));
    QVERIFY(a.componente<QGroupBox>("RgEntidade")->isVisible());
    a.clicaMarca(0);
    QCOMPARE(a.marcas(), (QList<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Unchecked}));
}

void AnexosTest::numeroDaEntidadeSoAceitaDigitos() {
    Ambiente a;
    a.clicaItem(0);
    QTest::mouseClick(a.componente<QRadioButton>("RgEntidade1"), Qt::LeftButton);
    QLineEdit* empresa = a.componente<QLineEdit>("EdtEmpresa");
    QVERIFY(empresa->isEnabled());
    QVERIFY(a.componente<QToolButton>("LocEmpresa")->isEnabled());
    empresa->setFocus();
    QTest::keyClicks(empresa, "1a2-3 b");
    QCOMPARE(empresa->text(), QStringLiteral("123"));
    QCOMPARE(a.janela->EdtEmpresaTexto(), QStringLiteral("123"));
    QTest::keyClick(empresa, Qt::Key_Backspace);
    QCOMPARE(empresa->text(), QStringLiteral("12"));
    QTest::keyClick(empresa, Qt::Key_Return);
    QVERIFY(!empresa->hasFocus());

    QTest::mouseClick(a.componente<QRadioButton>("RgEntidade0"), Qt::LeftButton);
    QVERIFY(empresa->text().isEmpty());
    QVERIFY(!empresa->isEnabled());
    QVERIFY(!a.componente<QToolButton>("LocEmpresa")->isEnabled());
    QVERIFY(a.componente<QLabel>("NomeEmpresa")->text().isEmpty());
}

void AnexosTest::lookupPreencheOuMantemAEntidade() {
    Ambiente a;
    ModaisRoteirizados modais;
    a.clicaItem(0);
    QTest::mouseClick(a.componente<QRadioButton>("RgEntidade1"), Qt::LeftButton);
    QLineEdit* empresa = a.componente<QLineEdit>("EdtEmpresa");

    modais.proximo(EscolheLinha(2));
    QTest::mouseClick(a.componente<QToolButton>("LocEmpresa"), Qt::LeftButton);
    QCOMPARE(empresa->text(), QStringLiteral("3"));
    const QString nome = a.componente<QLabel>("NomeEmpresa")->text();
    QVERIFY(!nome.isEmpty());

    modais.proximo(Cancela());
    QTest::mouseClick(a.componente<QToolButton>("LocEmpresa"), Qt::LeftButton);
    QCOMPARE(empresa->text(), QStringLiteral("3"));
    QCOMPARE(a.componente<QLabel>("NomeEmpresa")->text(), nome);
    QCOMPARE(modais.abertas.size(), 2);
    QVERIFY(modais.inesperadas.isEmpty());
    QCOMPARE(a.janela->focusWidget(), empresa);
}

void AnexosTest::periodoEntregueAoRelatorio_data() {
    QTest::addColumn<int>("ano");
    QTest::addColumn<int>("de");
    QTest::addColumn<int>("ate");
    QTest::addColumn<QString>("dt1");
    QTest::addColumn<QString>("dt2");
    QTest::newRow("fevereiro bissexto") << 2024 << 1 << 1 << "01.02.2024" << "29.02.2024";
    QTest::newRow("fevereiro comum") << 2023 << 1 << 1 << "01.02.2023" << "28.02.2023";
    QTest::newRow("dezembro a janeiro") << 2024 << 11 << 0 << "01.12.2024" << "31.01.2024";
}

void AnexosTest::periodoEntregueAoRelatorio() {
    QFETCH(int, ano);
    QFETCH(int, de);
    QFETCH(int, ate);
    QFETCH(QString, dt1);
    QFETCH(QString, dt2);
    Ambiente a(ano);
    a.clicaItem(2);
    a.componente<QComboBox>("EdtMesDe")->setCurrentIndex(de);
    a.componente<QComboBox>("EdtMesAte")->setCurrentIndex(ate);
    QString recebidos;
    QVERIFY(a.imprime([&](PreviaRelatorio&) {
        recebidos = FrmRREO07->DT1 + " " + FrmRREO07->DT2 + " " +
                    FrmRREO07->findChild<QLineEdit*>("DtIni")->text() + " " +
                    FrmRREO07->findChild<QLineEdit*>("DtFim")->text();
    }));
    QCOMPARE(recebidos, dt1 + " " + dt2 + " " + QString(dt1).replace('.', '/') + " " + QString(dt2).replace('.', '/'));
    QCOMPARE(a.janela->AnoATU, QString::number(ano));
    QVERIFY(!FrmRREO07);
}

void AnexosTest::previaDoAnexo7() {
    Ambiente a;
    a.clicaItem(2);
    a.componente<QComboBox>("EdtMesAte")->setCurrentIndex(2);
    const QString pdf = a.raiz.filePath("salvo.pdf");
    bool imprimirDesligado = false;
    QString periodo, legendas;
    int progresso = -1, partes = -1;
    double zoom = 0;
    bool maximizada = false, temSalvar = false, aguardeFechada = false;
    QVERIFY(a.imprime([&](PreviaRelatorio& previa) {
        imprimirDesligado = !a.componente<QPushButton>("BtnImprimir")->isEnabled();
        aguardeFechada = !frmAguardeVista;
        zoom = previa.zoom();
        maximizada = previa.windowState() & Qt::WindowMaximized;
        temSalvar = previa.findChild<QAction*>("acaoSalvarPdf") != nullptr;
        const auto* barra = FrmRREO07->findChild<QProgressBar*>("progresso");
        progresso = barra->value();
        partes = barra->maximum();
        periodo = previa.documento().itens("PERI").front().texto;
        legendas = previa.documento().itens("cli1").front().texto;
        previa.SalvaPdf(pdf);
        a.dialogos.proximoArquivo(a.raiz.filePath("anexo7.csv"));
        previa.findChild<QAction*>("acaoSalvarPlanilha")->trigger();
    }));
    QVERIFY(imprimirDesligado);
    QVERIFY(a.componente<QPushButton>("BtnImprimir")->isEnabled());
    QVERIFY(aguardeFechada);
    QCOMPARE(zoom, 0.95);
    QVERIFY(maximizada);
    QVERIFY(temSalvar);
    QCOMPARE(partes, 8);
    QCOMPARE(progresso, 8);
    QCOMPARE(periodo, QString::fromUtf8("PERIODO: 01/01/2016  até  31/03/2016"));
    QCOMPARE(legendas, QString::fromUtf8("MUNICÍPIO DE VÁRZEA ALEGRE"));
    QVERIFY(QFileInfo(pdf).size() > 1000);
    // The table of the same computation as a spreadsheet.
    QFile planilha(a.raiz.filePath("anexo7.csv"));
    QVERIFY(planilha.open(QIODevice::ReadOnly));
    const QByteArray csv = planilha.readAll();
    QVERIFY(csv.startsWith("\xEF\xBB\xBF" + TituloRREO07.toUtf8()));
    QVERIFY(csv.contains("\r\nTotal;"));
    // The entries outside every line were told before the preview.
    QCOMPARE(a.dialogos.caixas.size(), size_t(1));
    QCOMPARE(a.dialogos.caixas[0].titulo, QString::fromUtf8("Atenção"));
    QVERIFY(a.dialogos.caixas[0].texto.startsWith(QString::fromUtf8("2 lançamento(s) de restos a pagar, no valor de R$ 1.000,00")));
}

void AnexosTest::validacaoParaAntesDaPrevia() {
    Ambiente a;
    a.dm->SQL("UPDATE DESPES SET CODLO_ANT = NULL WHERE PKEMP = 9001");
    a.clicaItem(2);
    QVERIFY(!a.imprime());
    QCOMPARE(a.dialogos.caixas.size(), size_t(1));
    QCOMPARE(a.dialogos.caixas[0].titulo, QString::fromUtf8("Atenção"));
    QCOMPARE(a.dialogos.caixas[0].icone, Icone::Aviso);
    QVERIFY(a.dialogos.caixas[0].texto.contains(QString::fromUtf8("sem Poder e Orgão Definidos")));
    QVERIFY(!FrmRREO07);
}

void AnexosTest::erroDoBancoVaiParaTrata_ErroGravacao() {
    Ambiente a;
    ExecutaSqlTeste(a.bancos.host, "DROP PROCEDURE CALCULA_APAGAR; COMMIT;");  // before the module connects
    a.clicaItem(2);
    QVERIFY(!a.imprime());
    QCOMPARE(a.dialogos.caixas.size(), size_t(1));
    QCOMPARE(a.dialogos.caixas[0].titulo, QStringLiteral("Erro"));
    QVERIFY(a.dialogos.caixas[0].texto.startsWith(QString::fromUtf8("Ocorreram Problemas...\r")));
    QVERIFY(a.dialogos.caixas[0].texto.contains("CALCULA_APAGAR"));
    QVERIFY(!frmAguardeVista);
    QVERIFY(!FrmRREO07);
    QVERIFY(a.componente<QPushButton>("BtnImprimir")->isEnabled());
}

void AnexosTest::mapaERepassesNaPreviaComAEscolhaDeEntidade() {
    Ambiente a;
    a.clicaItem(0);
    a.componente<QComboBox>("EdtMesAte")->setCurrentIndex(11);
    QString legenda, titulo, nome;
    bool larguraDaPagina = false, maximizada = false;
    QVERIFY(a.imprime([&](PreviaRelatorio& previa) {
        auto* janela = qobject_cast<JanelaRelatorio*>(previa.parentWidget());
        legenda = janela->objectName() + " " + janela->windowTitle() + " " + janela->DT1 + " " + janela->DT2;
        larguraDaPagina = previa.vista().ajustandoLargura();
        maximizada = previa.windowState() & Qt::WindowMaximized;
        titulo = previa.documento().itens("Tit3").front().texto;
        nome = previa.documento().itens("NOME_ENTIDADE").front().texto;
        a.dialogos.proximoArquivo(a.raiz.filePath("leis"));
        previa.findChild<QAction*>("acaoSalvarPlanilha")->trigger();
    }));
    // A workbook when the name has no extension.
    QFile planilha(a.raiz.filePath("leis.xlsx"));
    QVERIFY(planilha.open(QIODevice::ReadOnly));
    QVERIFY(planilha.read(4) == "PK\x03\x04");
    QCOMPARE(legenda, QStringLiteral("FrmRelMapaLeisDecretos Leis e Decretos 01.01.2016 31.12.2016"));
    QVERIFY(larguraDaPagina);
    QVERIFY(maximizada);
    QCOMPARE(titulo, QString::fromUtf8("MAPA DEMONSTRATIVO DAS LEIS E DECRETOS REFERENTES AOS CRÉDITOS ADICIONAIS"));
    QCOMPARE(nome, QString::fromUtf8("MUNICÍPIO DE VÁRZEA ALEGRE"));

    // The entity chosen for the map stays when the transfers are picked.
    QTest::mouseClick(a.componente<QRadioButton>("RgEntidade1"), Qt::LeftButton);
    QTest::keyClicks(a.componente<QLineEdit>("EdtEmpresa"), "2");
    a.clicaItem(1);
    bool consolidado = true;
    QVERIFY(a.imprime([&](PreviaRelatorio& previa) {
        legenda = previa.parentWidget()->objectName() + " " + previa.parentWidget()->windowTitle();
        nome = previa.documento().itens("NOME_ENTIDADE").front().texto;
        consolidado = !previa.documento().itens("LBLCONC").empty();
    }));
    QCOMPARE(legenda, QStringLiteral("FrmRelRepasses REPASSES PELA PREFEITURA"));
    QCOMPARE(nome, QString::fromUtf8("CÂMARA MUNICIPAL DE VÁRZEA ALEGRE"));
    QVERIFY(!consolidado);
    QVERIFY(a.dialogos.caixas.empty());
}

void AnexosTest::entidadeSemNumeroOuErroDoBancoAntesDaPrevia() {
    Ambiente a;
    a.clicaItem(0);
    QTest::mouseClick(a.componente<QRadioButton>("RgEntidade1"), Qt::LeftButton);
    for (int item : {0, 1}) {
        a.clicaItem(item);
        QVERIFY(!a.imprime());
    }
    QCOMPARE(a.dialogos.caixas.size(), size_t(2));
    for (const CaixaMensagem& caixa : a.dialogos.caixas)
        QCOMPARE(caixa, (CaixaMensagem{QString::fromUtf8("Atenção"), "Empresa deve ser informada!", Icone::Nenhum}));

    // A number that names no entity is refused when the report is asked for,
    // not printed as an empty report; typing it looks no name up.
    a.clicaItem(0);
    QTest::keyClicks(a.componente<QLineEdit>("EdtEmpresa"), "99");
    for (int item : {0, 1}) {
        a.clicaItem(item);
        QVERIFY(!a.imprime());
    }
    QCOMPARE(a.dialogos.caixas.size(), size_t(4));
    for (size_t caixa : {2, 3})
        QCOMPARE(a.dialogos.caixas[caixa],
                 (CaixaMensagem{QString::fromUtf8("Atenção"), QString::fromUtf8("Entidade 99 não cadastrada!"), Icone::Aviso}));
    QVERIFY(a.componente<QLabel>("NomeEmpresa")->text().isEmpty());

    // A database error reaches the application-wide handler; the annex window stays usable.
    a.dm->Conexao.Close();
    ExecutaSqlTeste(a.bancos.host, "DROP VIEW VIEWVAPAG; COMMIT;");
    a.clicaItem(0);
    QTest::mouseClick(a.componente<QRadioButton>("RgEntidade0"), Qt::LeftButton);
    a.clicaItem(1);
    QVERIFY(!a.imprime());
    QCOMPARE(a.dialogos.caixas.size(), size_t(5));
    QVERIFY(a.dialogos.caixas[4].texto.contains(QString::fromUtf8("A Tabela \"VIEWVAPAG\" não foi encontrada")));
    QVERIFY(a.componente<QPushButton>("BtnImprimir")->isEnabled());
}

void AnexosTest::btnAnexosAbreJanelasFilhas() {
    Ambiente a;
    TFrmPrincipalPA8 principal(*a.dm, a.dialogos, a.acoes, QString());
    QToolButton* botao = principal.findChild<QToolButton*>("btnAnexos");
    QVERIFY(!botao->isEnabled());
    principal.defineFabricaAnexos([&a] { return new TFrmAnexos({*a.dm, a.dialogos, a.acoes, a.consultas}); });
    QVERIFY(botao->isEnabled());
    botao->click();
    botao->click();
    const QList<QMdiSubWindow*> filhos = principal.areaMdi()->subWindowList();
    QCOMPARE(filhos.size(), 2);
    for (QMdiSubWindow* filho : filhos) {
        QVERIFY(qobject_cast<TFrmAnexos*>(filho->widget()));
        QVERIFY(filho->isMaximized());
    }
    // "Fechar" closes and frees the window with its frame; so does Esc.
    QPointer<QWidget> anexos = filhos.first()->widget();
    QCOMPARE(anexos->findChild<QPushButton*>("BtnFechar")->text(), QStringLiteral("&Fechar"));
    QCOMPARE(anexos->findChild<QPushButton*>("BtnImprimir")->text(), QStringLiteral("&Imprimir"));
    anexos->findChild<QPushButton*>("BtnFechar")->click();
    QTRY_VERIFY(!anexos);
    QTRY_COMPARE(principal.areaMdi()->subWindowList().size(), 1);
    QPointer<QWidget> outra = principal.areaMdi()->subWindowList().front()->widget();
    outra->findChild<QListWidget*>("CheckAnexos")->setFocus();
    QTest::keyClick(outra->findChild<QListWidget*>("CheckAnexos"), Qt::Key_Escape);
    QTRY_VERIFY(!outra);
    QTRY_VERIFY(principal.areaMdi()->subWindowList().isEmpty());
}

void AnexosTest::focoNaListaNaoMarcaNadaEAListaNaoPula() {
    Ambiente a;
    QListWidget* lista = a.componente<QListWidget>("CheckAnexos");
    a.janela->activateWindow();
    lista->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(lista->hasFocus());
    QCOMPARE(a.marcas(), (QList<Qt::CheckState>{Qt::Unchecked, Qt::Unchecked, Qt::Unchecked}));

    // Checking the map shows the entity group; the items stay where the mouse aims.
    const QPoint antes = lista->mapTo(a.janela.get(), lista->visualItemRect(lista->item(1)).center());
    a.clicaItem(0);
    QVERIFY(a.componente<QGroupBox>("RgEntidade")->isVisible());
    QCOMPARE(lista->mapTo(a.janela.get(), lista->visualItemRect(lista->item(1)).center()), antes);
    a.clicaItem(1);
    QCOMPARE(a.marcas(), (QList<Qt::CheckState>{Qt::Unchecked, Qt::Checked, Qt::Unchecked}));
    QCOMPARE(lista->mapTo(a.janela.get(), lista->visualItemRect(lista->item(1)).center()), antes);
    // The keyboard selects and checks too.
    QTest::keyClick(lista, Qt::Key_Down);
    QCOMPARE(a.marcas(), (QList<Qt::CheckState>{Qt::Unchecked, Qt::Unchecked, Qt::Checked}));
}

void AnexosTest::cancelaDuranteOCalculo() {
    Ambiente a;
    CalculaApagarLento(a.bancos.host);
    a.clicaItem(2);
    int batidas = 0;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&batidas] { ++batidas; });
    relogio.start(10);
    QString etapa;
    bool ocupada = false;
    QElapsedTimer desdeOCancelamento;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (!FrmRREO07 || desdeOCancelamento.isValid()) return;
        const QString texto = FrmRREO07->findChild<QLabel*>("LblEtapa")->text();
        if (!texto.contains(QStringLiteral("somando"))) return;
        // Well into the value queries.
        if (batidas < 30) return;
        etapa = texto;
        ocupada = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
        desdeOCancelamento.start();
        QTest::mouseClick(FrmRREO07->findChild<QPushButton*>("BtnCancelar"), Qt::LeftButton);
    });
    vigia.start(20);
    QVERIFY(!a.imprime());
    const qint64 cancelamento = desdeOCancelamento.elapsed();
    QVERIFY(desdeOCancelamento.isValid());
    QVERIFY2(cancelamento < 500, qPrintable(QString::number(cancelamento)));
    // The window's thread went on with its events meanwhile.
    QVERIFY(batidas >= 30);
    QVERIFY(etapa.startsWith(QString::fromUtf8("Calculando Relatório do Anexo 07")));
    QVERIFY(ocupada);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(a.dialogos.caixas.empty());
    QVERIFY(!FrmRREO07);
    QVERIFY(a.componente<QPushButton>("BtnImprimir")->isEnabled());
    QCOMPARE(QDir(a.raiz.path()).entryList({"*.pdf"}, QDir::Files), QStringList());
}

// A report window runs its report only once it is on screen and modal.
// Closing the annex window (as the main window does when the program ends),
// Esc or "Cancelar" at each stage of the run stop it: the statements
// interrupted, the layout left, the preview closed; no preview opens
// afterwards, no window outlives the one that owns it, and a closed annex
// window goes once its report has.
void AnexosTest::fechaOuCancelaEmCadaEtapa_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("etapa");
    QTest::addColumn<QString>("acao");
    // The map's statements are quick on the fixture; annex 7's are made slow.
    const std::pair<int, const char*> relatorios[] = {{2, "anexo7"}, {0, "mapa"}};
    for (const auto& [item, nome] : relatorios)
        for (const char* etapa : {"calculo", "montagem", "previa"})
            for (const char* acao : {"fecha", "esc", "cancelar"}) {
                if ((item == 0 && QLatin1String(etapa) == "calculo") ||
                    (QLatin1String(etapa) == "previa" && QLatin1String(acao) == "cancelar"))
                    continue;
                QTest::addRow("%s %s %s", nome, etapa, acao) << item << QString::fromLatin1(etapa) << QString::fromLatin1(acao);
            }
}

void AnexosTest::fechaOuCancelaEmCadaEtapa() {
    QFETCH(int, item);
    QFETCH(QString, etapa);
    QFETCH(QString, acao);
    Ambiente a;
    if (etapa == "calculo") CalculaApagarLento(a.bancos.host);
    TFrmPrincipalPA8 principal(*a.dm, a.dialogos, a.acoes, QString());
    principal.defineFabricaAnexos([&a] { return new TFrmAnexos({*a.dm, a.dialogos, a.acoes, a.consultas}); });
    principal.findChild<QToolButton*>("btnAnexos")->click();
    QMdiSubWindow* moldura = principal.areaMdi()->subWindowList().front();
    QPointer<QWidget> anexos = moldura->widget();
    anexos->findChild<QListWidget*>("CheckAnexos")->setCurrentRow(item);

    bool agiu = false, visivelNoCalculo = false, previaDepois = false;
    size_t caixasAntes = 0;
    QElapsedTimer desdeAAcao;
    const auto age = [&](QWidget* alvo) {
        agiu = true;
        caixasAntes = a.dialogos.caixas.size();
        desdeAAcao.start();
        if (acao == "fecha")
            moldura->close();
        else if (acao == "esc")
            QTest::keyClick(alvo, Qt::Key_Escape);
        else
            QTest::mouseClick(alvo->findChild<QPushButton*>("BtnCancelar"), Qt::LeftButton);
    };
    // Every pass of the event loop, so that the layout's passes are seen too.
    QTimer vigia;
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* previa = qobject_cast<PreviaRelatorio*>(QApplication::activeModalWidget());
        if (agiu) {
            // What stays open past a second is closed here so that the test ends.
            if (previa && previa->isVisible() && (etapa != "previa" || desdeAAcao.elapsed() > 1000)) {
                previaDepois = true;
                previa->reject();
            }
            return;
        }
        if (etapa == "previa") {
            if (previa && previa->isVisible()) age(previa);
            return;
        }
        JanelaRelatorio* relatorio = RelatorioAberto();
        if (!relatorio) return;
        const QString texto = relatorio->findChild<QLabel*>("LblEtapa")->text();
        const bool naEtapa = etapa == "calculo" ? texto.contains(QStringLiteral("somando"))
                                                : texto.startsWith(QString::fromUtf8("Montando as páginas"));
        if (!naEtapa) return;
        visivelNoCalculo = relatorio->isVisible() && QApplication::activeModalWidget() == relatorio;
        age(relatorio);
    });
    vigia.start();
    anexos->findChild<QPushButton*>("BtnImprimir")->click();
    const qint64 ateTerminar = desdeAAcao.elapsed();
    vigia.stop();

    QVERIFY(agiu);
    QVERIFY2(ateTerminar < 1000, qPrintable(QString::number(ateTerminar)));
    QVERIFY(!previaDepois);
    if (etapa != "previa") QVERIFY(visivelNoCalculo);
    QCOMPARE(a.dialogos.caixas.size(), caixasAntes);
    QVERIFY(!RelatorioAberto());
    QVERIFY(!QApplication::overrideCursor());
    if (acao == "fecha") {
        QTRY_VERIFY(!anexos);
        QVERIFY(principal.areaMdi()->subWindowList().isEmpty());
    } else {
        QVERIFY(anexos);
        QVERIFY(anexos->findChild<QPushButton*>("BtnImprimir")->isEnabled());
        QCOMPARE(principal.areaMdi()->subWindowList().size(), 1);
    }
}

namespace {

// Annex 7 with many power lines: some forty pages.
relatorio::Documento DocumentoLongo() {
    std::vector<LinhaRREO07> linhas;
    for (int i = 0; i < 2000; ++i) {
        LinhaRREO07 linha;
        linha.GRUPO = 1 + i % 2;
        linha.ORGAO = QString::number(i);
        linha.NOME = QStringLiteral("LINHA %1").arg(i);
        linha.valores[RP_ANT] = Decimal::Converte(QString::number(i));
        linhas.push_back(linha);
    }
    return DocumentoRREO07({QStringLiteral("MUNICÍPIO"), QStringLiteral("PERIODO"), QStringLiteral("2015")}, linhas);
}

}  // namespace

void AnexosTest::previaDeMuitasPaginas() {
    DialogosRoteirizados dialogos;
    PreviaRelatorio previa(DocumentoLongo(), ZoomPreviaRREO07, QStringLiteral("Longo"), dialogos);
    const int paginas = int(previa.documento().paginas.size());
    QVERIFY(paginas > 20);
    previa.resize(1200, 900);
    previa.show();
    VistaPaginas& vista = previa.vista();
    QTRY_VERIFY(!vista.desenhos().empty());
    // Page 1 at once, at the report's zoom and from its top; the later pages not yet.
    QCOMPARE(vista.desenhos().front(), 0);
    QVERIFY(vista.desenhos().size() <= 3);
    QCOMPARE(vista.verticalScrollBar()->value(), 0);
    QCOMPARE(previa.zoom(), 0.95);
    QCOMPARE(previa.findChild<QComboBox*>("CbZoom")->currentText(), QStringLiteral("95 %"));
    QCOMPARE(previa.findChild<QLineEdit*>("EdtPagina")->text(), QStringLiteral("1"));
    QCOMPARE(previa.findChild<QLabel*>("LblPaginas")->text().trimmed(), QStringLiteral("de %1").arg(paginas));

    previa.findChild<QAction*>("acaoUltimaPagina")->trigger();
    QTRY_COMPARE(vista.desenhos().back(), paginas - 1);
    QCOMPARE(previa.findChild<QLineEdit*>("EdtPagina")->text(), QString::number(paginas));
    QVERIFY(vista.desenhos().size() <= 6);

    // A zoom redraws only what is in view, and stays on the page.
    const size_t antes = vista.desenhos().size();
    QComboBox* zoom = previa.findChild<QComboBox*>("CbZoom");
    zoom->setEditText(QStringLiteral("200 %"));
    QTest::keyClick(zoom, Qt::Key_Return);
    QCOMPARE(previa.zoom(), 2.0);
    QTRY_VERIFY(vista.desenhos().size() > antes);
    QVERIFY(vista.desenhos().size() - antes <= 2);
    QCOMPARE(vista.desenhos().back(), paginas - 1);
    QCOMPARE(previa.findChild<QLineEdit*>("EdtPagina")->text(), QString::number(paginas));
    previa.findChild<QAction*>("acaoLarguraPagina")->trigger();
    QVERIFY(vista.ajustandoLargura());
    QVERIFY(previa.zoom() < 2.0);
    QVERIFY(zoom->currentText().endsWith(QStringLiteral(" %")));

    // Typing a page number goes there.
    QLineEdit* pagina = previa.findChild<QLineEdit*>("EdtPagina");
    pagina->setText(QStringLiteral("3"));
    QTest::keyClick(pagina, Qt::Key_Return);
    QCOMPARE(vista.paginaAtual(), 2);

    // "Salvar PDF…" through the dialog seam; a cancel writes nothing.
    QTemporaryDir pasta;
    dialogos.proximoArquivo(pasta.filePath("longo"));
    previa.findChild<QAction*>("acaoSalvarPdf")->trigger();
    QVERIFY(QFileInfo(pasta.filePath("longo.pdf")).size() > 1000);
    dialogos.proximoArquivo(std::nullopt);
    previa.findChild<QAction*>("acaoSalvarPdf")->trigger();
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), QStringList{"longo.pdf"});

    // "Salvar planilha…" only once the report window gives what writes it.
    QAction* planilha = previa.findChild<QAction*>("acaoSalvarPlanilha");
    QVERIFY(!planilha->isVisible());
    QStringList pedidos;
    previa.defineSalvarPlanilha([&pedidos](const QString& arquivo) { pedidos << arquivo; });
    QVERIFY(planilha->isVisible());
    // The extension chooses the format, a workbook when there is none.
    for (const char* nome : {"tabela", "tabela.CSV", "tabela.xlsx"}) {
        dialogos.proximoArquivo(pasta.filePath(nome));
        planilha->trigger();
    }
    QCOMPARE(pedidos, QStringList({pasta.filePath("tabela.xlsx"), pasta.filePath("tabela.CSV"),
                                   pasta.filePath("tabela.xlsx")}));
    QCOMPARE(dialogos.sugeridos.back(), QDir::home().filePath("Longo.xlsx"));
    QVERIFY(dialogos.inesperados.isEmpty());
}

// "Salvar PDF…" and "Salvar planilha…" on a full disk (a real small file
// system) say why in a box and leave the earlier file byte for byte; over a
// symbolic link they replace the link and leave its target alone.
void AnexosTest::salvarNaPreviaNuncaEstragaOArquivoAnterior() {
    QTemporaryDir pasta;
    DialogosRoteirizados dialogos;
    PreviaRelatorio previa(DocumentoLongo(), ZoomPreviaRREO07, QStringLiteral("Longo"), dialogos);
    const QString linha = QStringLiteral("texto de uma linha da planilha");
    previa.defineSalvarPlanilha([&linha](const QString& arquivo) {
        relatorio::GravaPlanilha({QStringLiteral("Longo"), {}, {{QStringLiteral("A"), relatorio::TipoColuna::Texto}},
                                  1000, [&linha](size_t, relatorio::LinhaPlanilha& l) { l.tipo = linha; }},
                                 arquivo);
    });
    const auto salva = [&](const char* acao, const QString& arquivo) {
        dialogos.proximoArquivo(arquivo);
        previa.findChild<QAction*>(acao)->trigger();
    };
    const std::pair<const char*, QString> acoes[] = {{"acaoSalvarPdf", QStringLiteral("longo.pdf")},
                                                     {"acaoSalvarPlanilha", QStringLiteral("longo.csv")},
                                                     {"acaoSalvarPlanilha", QStringLiteral("longo.xlsx")}};

    const QString alvo = pasta.filePath(QStringLiteral("alvo"));
    QVERIFY(GravaArquivo(alvo, "alvo"));
    for (const auto& [acao, nome] : acoes) {
        QVERIFY(QFile::link(alvo, pasta.filePath(nome)));
        salva(acao, pasta.filePath(nome));
        QVERIFY(!QFileInfo(pasta.filePath(nome)).isSymLink());
        QVERIFY(QFileInfo(pasta.filePath(nome)).size() > 1000);
    }
    QCOMPARE(LeArquivo(alvo), QByteArray("alvo"));
    QVERIFY(dialogos.caixas.empty());

    const QString montagem = pasta.filePath(QStringLiteral("pequeno"));
    const SistemaPequeno pequeno(montagem, QStringLiteral("64k"));
    if (!pequeno.montado()) QSKIP("cannot mount a small file system here (root only)");
    const QByteArray anterior = "arquivo anterior\r\n";
    for (const auto& [acao, nome] : acoes) QVERIFY(GravaArquivo(montagem + '/' + nome, anterior));
    pequeno.deixaLivres(4096);
    for (const auto& [acao, nome] : acoes) {
        salva(acao, montagem + '/' + nome);
        QCOMPARE(dialogos.caixas.back().titulo, QStringLiteral("Erro"));
        QCOMPARE(dialogos.caixas.back().texto,
                 QString::fromUtf8("Não foi possível gravar o arquivo %1/%2: não há espaço no disco.").arg(montagem, nome));
        QCOMPARE(LeArquivo(montagem + '/' + nome), anterior);
    }
    QCOMPARE(dialogos.caixas.size(), std::size(acoes));
    QCOMPARE(QDir(montagem).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral("enchimento"), QStringLiteral("longo.csv"), QStringLiteral("longo.pdf"),
                          QStringLiteral("longo.xlsx")}));
    QVERIFY(dialogos.inesperados.isEmpty());
}

namespace {

// Each word of a PDF with its box in points, as pdftotext reads them.
struct PalavraPdf {
    QString texto;
    QRectF caixa;
};

std::vector<PalavraPdf> PalavrasPdf(const QString& arquivo) {
    QProcess leitor;
    leitor.start("pdftotext", {"-bbox", arquivo, "-"});
    leitor.waitForFinished();
    const QRegularExpression palavra(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PalavraPdf> palavras;
    for (const auto& achada : palavra.globalMatch(QString::fromUtf8(leitor.readAllStandardOutput())))
        palavras.push_back({achada.captured(5), QRectF(QPointF(achada.captured(1).toDouble(), achada.captured(2).toDouble()),
                                                      QPointF(achada.captured(3).toDouble(), achada.captured(4).toDouble()))});
    return palavras;
}

}  // namespace

// "Retrato" chosen for a landscape report: the page is printed portrait,
// scaled to hold every column; and no word reaches into the margins the
// printer cannot print on.
void AnexosTest::impressaoEmRetratoCabeNaPaginaEForaDasMargensDaImpressora() {
    Ambiente a;
    const RelatorioRREO07 relatorio = ExecutaRREO07(*a.dm, {"01.01.2016", "31.03.2016"});
    const relatorio::Documento documento = DocumentoRREO07(relatorio.legendas, relatorio.calculo.linhas);
    const double margemMm = 15;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(a.raiz.filePath("impresso.pdf"));
    impressora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                         QPageLayout::Millimeter, QMarginsF(margemMm, margemMm, margemMm, margemMm)));
    QVERIFY(!ImprimeDocumento(impressora, documento));

    QProcess info;
    info.start("pdfinfo", {a.raiz.filePath("impresso.pdf")});
    QVERIFY(info.waitForFinished());
    const QString pagina = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(pagina.contains(QRegularExpression("Page size:\\s+595 x 842 ")), qPrintable(pagina));
    QProcess texto;
    texto.start("pdftotext", {"-layout", a.raiz.filePath("impresso.pdf"), "-"});
    QVERIFY(texto.waitForFinished());
    const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
    // Both blocks, to the last column of the second.
    QVERIFY(lido.contains(QString::fromUtf8("RESTOS A PAGAR PROCESSADOS")));
    QVERIFY(lido.contains(QString::fromUtf8("RESTOS A PAGAR NÃO PROCESSADOS")));
    QCOMPARE(lido.count(QStringLiteral("A Pagar")), 2);
    const QString totalIII = lido.split('\n').filter(QStringLiteral("TOTAL (III)")).value(0);
    QCOMPARE(totalIII.simplified().split(' ').size(), 4 + 10);

    const double margem = margemMm * 72 / 25.4;
    const QRectF imprimivel(margem, margem, 595 - 2 * margem, 842 - 2 * margem);
    const std::vector<PalavraPdf> palavras = PalavrasPdf(a.raiz.filePath("impresso.pdf"));
    QVERIFY(palavras.size() > 50);
    for (const PalavraPdf& palavra : palavras)
        QVERIFY2(imprimivel.adjusted(-0.5, -0.5, 0.5, 0.5).contains(palavra.caixa), qPrintable(palavra.texto));
}

// Tab goes from the pages through every button of the bar, and each tip
// names the key of its action.
void AnexosTest::barraDaPreviaPeloTecladoComAsTeclasNasDicas() {
    DialogosRoteirizados dialogos;
    PreviaRelatorio previa(DocumentoLongo(), ZoomPreviaRREO07, QStringLiteral("Longo"), dialogos);
    previa.defineSalvarPlanilha([](const QString&) {});
    previa.resize(1366, 768);  // maximised on a small screen: the whole bar in view
    previa.show();
    previa.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&previa));
    const std::pair<const char*, const char*> dicas[] = {
        {"acaoImprimir", "Imprimir (Ctrl+P)"}, {"acaoSalvarPdf", "Salvar PDF (Ctrl+S)"},
        {"acaoSalvarPlanilha", "Salvar planilha (Ctrl+Shift+S)"}};
    for (const auto& [acao, dica] : dicas) QCOMPARE(previa.findChild<QAction*>(acao)->toolTip(), QString::fromUtf8(dica));

    QSet<QString> alcancados;
    previa.vista().setFocus();
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (auto* botao = qobject_cast<QToolButton*>(QApplication::focusWidget()); botao && botao->defaultAction())
            alcancados << botao->defaultAction()->objectName();
    }
    for (const char* acao : {"acaoImprimir", "acaoSalvarPdf", "acaoSalvarPlanilha", "acaoFechar", "acaoUltimaPagina"})
        QVERIFY2(alcancados.contains(QString::fromLatin1(acao)), qPrintable(QStringList(alcancados.values()).join(' ')));
}

// Pages 2 to 2 of 3 print that page alone.
void AnexosTest::impressaoDeUmIntervaloDePaginas() {
    relatorio::Documento documento;
    documento.pagina = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
    for (int pagina = 1; pagina <= 3; ++pagina) {
        relatorio::ItemDesenhado item;
        item.texto = QStringLiteral("CONTEUDO DA PAGINA %1").arg(pagina);
        item.mm = QRectF(20, 20, 150, 10);
        documento.paginas.push_back({{item}});
    }
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("intervalo.pdf");
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pdf);
    impressora.setPrintRange(QPrinter::PageRange);
    impressora.setFromTo(2, 2);
    QVERIFY(!ImprimeDocumento(impressora, documento));

    QProcess info;
    info.start("pdfinfo", {pdf});
    QVERIFY(info.waitForFinished());
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
    QProcess texto;
    texto.start("pdftotext", {pdf, "-"});
    QVERIFY(texto.waitForFinished());
    QCOMPARE(QString::fromUtf8(texto.readAllStandardOutput()).simplified(), QStringLiteral("CONTEUDO DA PAGINA 2"));
}

QTEST_MAIN(AnexosTest)
#include "AnexosTest.moc"
