// The generator window on fixture databases, driven by object names with a
// scripted dialog seam: entity list, folder, a full run, a cancel during the
// journal records and a run stopped by the pre-checks.
#include "config/AmbienteConfig.h"
#include "data/BaseDados.h"
#include "export/execucao/VerificaArquivoGerado.h"
#include "fixtures/BancosTeste.h"
#include "ui/DialogosRoteirizados.h"
#include "ui/LinhaDoMemo.h"
#include "ui/VigiaGeracao.h"
#include "ui/gerador/TFrmGerador.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

#include <functional>
#include <set>

using namespace qarpa;
using namespace qarpa::teste;

namespace {

// A fresh database pair, the configuration pointed at it, and a window whose
// data module and window share the recorded dialog seam.
struct Ambiente {
    Ambiente() {
        bancos = CriaBancosTeste(raiz.path());
        AmbienteConfig ambiente = AmbienteConfigPadrao();
        ambiente.pastaForcada = bancos.pasta;
        DefineAmbienteConfig(ambiente);
        dm = std::make_unique<TDM>(dialogos, acoes);
        QDir(raiz.path()).mkdir(QStringLiteral("saida"));
        saida = raiz.filePath(QStringLiteral("saida"));
    }
    ~Ambiente() {
        janela.reset();
        dm.reset();
        DefineAmbienteConfig(AmbienteConfigPadrao());
    }

    TFrmGerador& abre() {
        janela = std::make_unique<TFrmGerador>(*dm, dialogos);
        janela->show();
        return *janela;
    }
    template <typename T>
    T* componente(const char* nome) {
        T* achado = janela->findChild<T*>(QString::fromLatin1(nome));
        if (!achado) qFatal("no component %s", nome);
        return achado;
    }
    // Chooses the period and the entity items and the folder through SB.
    void escolhe(int periodo, int entidade) {
        componente<QComboBox>("CbMes")->setCurrentIndex(periodo);
        componente<QComboBox>("cbent")->setCurrentIndex(entidade);
        dialogos.proximaPasta(saida);
        QTest::mouseClick(componente<QToolButton>("SB"), Qt::LeftButton);
    }
    void gera() { QTest::mouseClick(componente<QPushButton>("btnconfirma"), Qt::LeftButton); }
    // Runs the export and calls acao once, when the journal row has opened.
    void geraEDurante(const std::function<void()>& acao) { DuranteOsLancamentos(*janela, [this] { gera(); }, acao); }

    struct Linha {
        QString arquivo, registros;
        qint64 icone;
    };
    std::vector<Linha> linhas() {
        std::vector<Linha> lista;
        QTreeWidget* arquivos = componente<QTreeWidget>("lstArqs");
        for (int i = 0; i < arquivos->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = arquivos->topLevelItem(i);
            lista.push_back({item->text(0), item->text(1), item->icon(0).cacheKey()});
        }
        return lista;
    }
    qint64 icone(ImagemStatus imagem) const { return janela->iconeStatus(imagem).cacheKey(); }

    QTemporaryDir raiz;
    BancosTeste bancos;
    DialogosRoteirizados dialogos;
    AcoesGravadas acoes;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrmGerador> janela;
    QString saida;
};

}  // namespace

class TFrmGeradorTest : public QObject {
    Q_OBJECT

private slots:
    void componentesEListaDeEntidades();
    void umaEntidadeNaoTemConsolidado();
    void geraOArquivoPeloBotao();
    void cancelaDuranteOsLancamentos();
    void preChecagemListaOsErros();
    void declaracaoSoDigitosDaLargura();
    void escFechaAJanelaParada();
    void escNumaListaAbertaFechaSoALista();
    void fecharDuranteAExecucaoPergunta_data();
    void fecharDuranteAExecucaoPergunta();
    void linhaDoMemoPedeOCadastro();
    void localSoPelaEscolhaDaPasta();
};

void TFrmGeradorTest::componentesEListaDeEntidades() {
    Ambiente a;
    a.abre();
    QComboBox* meses = a.componente<QComboBox>("CbMes");
    QCOMPARE(meses->count(), 5);
    QCOMPARE(meses->currentIndex(), -1);
    QCOMPARE(meses->itemText(4), QString::fromUtf8("999 - BALANÇO GERAL"));
    QComboBox* entidades = a.componente<QComboBox>("cbent");
    QCOMPARE(entidades->count(), 4);
    QCOMPARE(entidades->currentText(), QStringLiteral("0000 - CONSOLIDADO"));
    QCOMPARE(entidades->itemText(2), QString::fromUtf8("0002 - CÂMARA MUNICIPAL DE VÁRZEA ALEGRE"));
    QVERIFY(a.componente<QLineEdit>("edtLocal")->isReadOnly());
    QCOMPARE(a.componente<QPushButton>("btnconfirma")->text(), QStringLiteral("&Gerar TXT"));
    QCOMPARE(a.componente<QPushButton>("btnfechar")->text(), QStringLiteral("Fecha&r"));
    const QTreeWidget* arquivos = a.componente<QTreeWidget>("lstArqs");
    QCOMPARE(arquivos->headerItem()->text(2), QStringLiteral("Data"));
    QCOMPARE(arquivos->columnWidth(0), 400);
    std::set<QByteArray> icones;  // four distinct pictures
    for (ImagemStatus imagem : {ImagemStatus::Preenchendo, ImagemStatus::Sucesso, ImagemStatus::Erro, ImagemStatus::Vazio}) {
        const QImage figura = a.janela->iconeStatus(imagem).pixmap(16, 16).toImage();
        icones.insert(QByteArray(reinterpret_cast<const char*>(figura.constBits()), figura.sizeInBytes()));
    }
    QCOMPARE(icones.size(), size_t(4));

    QTest::mouseClick(a.componente<QToolButton>("SB"), Qt::LeftButton);  // cancelled: nothing changes
    QCOMPARE(a.dialogos.inesperados, QStringList{QString::fromUtf8("Selecione onde o Arquivo será Gerado")});
    QVERIFY(a.componente<QLineEdit>("edtLocal")->text().isEmpty());
}

void TFrmGeradorTest::umaEntidadeNaoTemConsolidado() {
    Ambiente a;
    a.dm->SQL(QStringLiteral("DELETE FROM TABEMPRESA WHERE EMPRESA > 1"));
    a.abre();
    QComboBox* entidades = a.componente<QComboBox>("cbent");
    QCOMPARE(entidades->count(), 1);
    QCOMPARE(entidades->currentText(), QString::fromUtf8("0001 - PREFEITURA MUNICIPAL DE VÁRZEA ALEGRE"));
}

void TFrmGeradorTest::geraOArquivoPeloBotao() {
    Ambiente a;
    a.abre();
    a.escolhe(0, 0);
    QCOMPARE(a.componente<QLineEdit>("edtLocal")->text(), a.saida + QDir::separator());
    // The closing box is read over the window at rest: "Fecha&r", no wait cursor.
    QStringList fecharNaCaixa;
    a.dialogos.aoMostrar = [&](const CaixaMensagem&) {
        fecharNaCaixa << a.componente<QPushButton>("btnfechar")->text();
        QVERIFY(!QApplication::overrideCursor());
    };
    a.gera();
    QCOMPARE(fecharNaCaixa, QStringList{QStringLiteral("Fecha&r")});

    QFile arquivo(a.saida + QStringLiteral("/1QUADRIMESTRE.TXT"));
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhasArquivo = arquivo.readAll().split('\n');
    const std::vector<Ambiente::Linha> linhas = a.linhas();
    QCOMPARE(linhas.size(), size_t(5));
    const QStringList legendas{QString::fromUtf8("000 - Identificação das Informações"),
                               QStringLiteral("010 - Ordenadores/Contadores"), QStringLiteral("020 - Fontes de Recurso"),
                               linhas[3].arquivo, QStringLiteral("999 - Indicador de Fim de Arquivo")};
    int total = 0;
    for (size_t i = 0; i < linhas.size(); ++i) {
        QCOMPARE(linhas[i].arquivo, legendas[int(i)]);
        total += linhas[i].registros.toInt();
    }
    QVERIFY(linhas[3].arquivo.startsWith(QStringLiteral("100 - ")));
    QCOMPARE(linhas[1].registros, QStringLiteral("6"));
    QCOMPARE(linhas[2].registros, QStringLiteral("7"));
    QCOMPARE(linhas[1].icone, a.icone(ImagemStatus::Sucesso));
    QCOMPARE(linhasArquivo.size() - 1, total);  // the last CR LF leaves an empty piece

    const QString memo = a.componente<QPlainTextEdit>("Memoerro")->toPlainText();
    QVERIFY2(!memo.contains(QString::fromUtf8(PrefixoProblemaArquivoGerado)), qPrintable(memo));
    const bool inconsistente = !memo.isEmpty();
    QCOMPARE(linhas[3].icone, a.icone(inconsistente ? ImagemStatus::Erro : ImagemStatus::Sucesso));
    QCOMPARE(a.dialogos.textos().last(), inconsistente ? QStringLiteral("Existem Arquivos Gerados com Erro!")
                                                       : QStringLiteral("Arquivos Gerados com Sucesso!"));
    QCOMPARE(a.componente<QProgressBar>("p1")->value(), 4);
    QCOMPARE(a.componente<QPushButton>("btnfechar")->text(), QStringLiteral("Fecha&r"));
    QVERIFY(a.componente<QPushButton>("btnconfirma")->isEnabled());
}

void TFrmGeradorTest::cancelaDuranteOsLancamentos() {
    Ambiente a;
    a.abre();
    a.escolhe(4, 0);
    bool geracaoBloqueada = false;
    QString legendaDoFechar;
    a.geraEDurante([&] {
        geracaoBloqueada = !a.componente<QPushButton>("btnconfirma")->isEnabled();
        legendaDoFechar = a.componente<QPushButton>("btnfechar")->text();
        a.componente<QPushButton>("btnfechar")->click();
    });

    QVERIFY(geracaoBloqueada);
    QCOMPARE(legendaDoFechar, QStringLiteral("Cancela&r"));
    const QStringList textos = a.dialogos.textos();
    QCOMPARE(textos.size(), 2);
    QCOMPARE(textos[0], QString::fromUtf8("Operação Cancelada pelo Usuário!!!"));
    QVERIFY2(textos[1].startsWith(
                 QString::fromUtf8("Erro na Geração dos Arquivos!\r\rDescrição do Erro: Geração cancelada pelo usuário.")),
             qPrintable(textos[1]));
    const std::vector<Ambiente::Linha> linhas = a.linhas();
    QCOMPARE(linhas.size(), size_t(4));
    QCOMPARE(linhas.back().icone, a.icone(ImagemStatus::Erro));
    QVERIFY(!QFile::exists(a.saida + QStringLiteral("/BALANCOGERAL.TXT")));
    QCOMPARE(a.componente<QPushButton>("btnfechar")->text(), QStringLiteral("Fecha&r"));
    QVERIFY(a.componente<QPushButton>("btnconfirma")->isEnabled());
}

void TFrmGeradorTest::preChecagemListaOsErros() {
    Ambiente a;
    a.abre();
    a.escolhe(-1, 0);  // no period: no assignment matches
    for (const char* barra : {"p1", "p2"}) a.componente<QProgressBar>(barra)->setValue(1);  // a run before
    a.gera();
    for (const char* barra : {"p1", "p2"}) QCOMPARE(a.componente<QProgressBar>(barra)->value(), 0);

    const QStringList memo = a.componente<QPlainTextEdit>("Memoerro")->toPlainText().split('\n');
    QCOMPARE(memo.filter(QStringLiteral("Erro: I.0011 - ")).size(), 3);
    QCOMPARE(memo.filter(QStringLiteral("Erro: I.0012 - ")).size(), 3);
    QVERIFY(memo.contains(QString::fromUtf8(
        "Erro: I.0011 - Não foi definido Ordenador de Despesa para a Entidade: 2-CÂMARA MUNICIPAL DE VÁRZEA ALEGRE "
        "para a Referencia  !!! ")));
    QCOMPARE(a.dialogos.textos(),
             QStringList{QString::fromUtf8("Operação Cancelada!\r\rExistem erros que devem ser corrigidos!!!")});
    QVERIFY(a.linhas().empty());
    QVERIFY(QDir(a.saida).isEmpty());
    QCOMPARE(a.componente<QPushButton>("btnfechar")->text(), QStringLiteral("Fecha&r"));
    QVERIFY(a.componente<QPushButton>("btnconfirma")->isEnabled());
}

// The declaration takes the digits its field holds and says so, in a
// balloon, when more come: the file gets what the edit shows.
void TFrmGeradorTest::declaracaoSoDigitosDaLargura() {
    Ambiente a;
    a.abre().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(a.janela.get()));
    QLineEdit* declaracao = a.componente<QLineEdit>("EdDeclara");
    declaracao->setFocus();
    QTest::keyClicks(declaracao, QStringLiteral("2016/ab-12"));
    QCOMPARE(declaracao->text(), QStringLiteral("201612"));
    declaracao->insert(QString(15, u'9'));
    QCOMPARE(declaracao->text(), QStringLiteral("201612"));
    QVERIFY2(QToolTip::text().contains(QString::fromUtf8("no máximo 20 dígitos")), qPrintable(QToolTip::text()));
    declaracao->insert(QString(14, u'9'));
    QCOMPARE(declaracao->text().size(), 20);

    a.escolhe(0, 0);
    a.gera();
    QFile arquivo(a.saida + QStringLiteral("/1QUADRIMESTRE.TXT"));
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    QCOMPARE(arquivo.readLine().mid(46, 20), QByteArray("201612") + QByteArray(14, '9'));
}

void TFrmGeradorTest::escFechaAJanelaParada() {
    Ambiente a;
    a.abre();
    QVERIFY(QTest::qWaitForWindowExposed(a.janela.get()));
    a.componente<QLineEdit>("EdDeclara")->setFocus();
    QTest::keyClick(a.componente<QLineEdit>("EdDeclara"), Qt::Key_Escape);
    QVERIFY(!a.janela->isVisible());
}

void TFrmGeradorTest::escNumaListaAbertaFechaSoALista() {
    Ambiente a;
    a.abre();
    QVERIFY(QTest::qWaitForWindowExposed(a.janela.get()));
    QComboBox* meses = a.componente<QComboBox>("CbMes");
    meses->setFocus();
    meses->showPopup();
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(a.janela->isVisible());
    QCOMPARE(meses->currentIndex(), -1);
}

void TFrmGeradorTest::fecharDuranteAExecucaoPergunta_data() {
    QTest::addColumn<bool>("cancela");
    QTest::newRow("yes: cancelled, then closed") << true;
    QTest::newRow("no: the run goes on") << false;
}

// The window's own close (its close button, Alt+F4) during a run asks
// whether to cancel; on Yes the run ends through its cancel path and only
// then does the window close.
void TFrmGeradorTest::fecharDuranteAExecucaoPergunta() {
    QFETCH(bool, cancela);
    Ambiente a;
    a.abre();
    a.escolhe(4, 0);
    a.dialogos.proximaResposta(cancela);
    bool abertaDurante = false;
    a.geraEDurante([&] {
        a.janela->close();
        abertaDurante = a.janela->isVisible();
    });

    QVERIFY(abertaDurante);
    QCOMPARE(a.dialogos.perguntas,
             (std::vector<Pergunta>{{QString::fromUtf8("Atenção"),
                                     QString::fromUtf8("Existe uma geração em andamento. Deseja cancelá-la?")}}));
    const QString final = a.saida + QStringLiteral("/BALANCOGERAL.TXT");
    if (cancela) {
        QVERIFY(a.dialogos.textos().last().startsWith(
            QString::fromUtf8("Erro na Geração dos Arquivos!\r\rDescrição do Erro: Geração cancelada pelo usuário.")));
        QTRY_VERIFY(!a.janela->isVisible());
        QVERIFY(!QFile::exists(final));
        QVERIFY(QFile::exists(final + QStringLiteral(".incompleto")));
    } else {
        QVERIFY(!a.dialogos.textos().last().startsWith(QString::fromUtf8("Erro na Geração")));
        QVERIFY(QFile::exists(final));
        QTest::qWait(50);
        QVERIFY(a.janela->isVisible());
    }
    QVERIFY(!QDir(a.saida).entryList(QDir::Files).join(' ').contains(QStringLiteral(".tmp-")));
}

// A double click on any line of a pre-check message asks for its register;
// the journal's checks and a run without a period ask for nothing more.
void TFrmGeradorTest::linhaDoMemoPedeOCadastro() {
    Ambiente a;
    a.dm->SQL(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 2"));
    a.dm->SQL(QStringLiteral("DELETE FROM QARPA_RELCARGO WHERE EMPRESA = 3 AND QUADR = 401"));
    a.abre();
    std::vector<LigacaoCadastro> pedidos;
    QObject::connect(a.janela.get(), &TFrmGerador::cadastroPedido,
                     [&](const LigacaoCadastro& ligacao) { pedidos.push_back(ligacao); });
    a.escolhe(0, 0);
    a.gera();

    QPlainTextEdit* memo = a.componente<QPlainTextEdit>("Memoerro");
    const QStringList linhas = memo->toPlainText().split('\n');
    for (const char* comeco : {"Clique no botão Entidades", "Erro: I.0012 - "})
        QVERIFY2(DuploCliqueNaLinha(*memo, QString::fromUtf8(comeco)), qPrintable(linhas.join('|')));
    QCOMPARE(pedidos.size(), size_t(2));
    QCOMPARE(pedidos[0], (LigacaoCadastro{TipoCadastro::Entidades, 2, {}}));
    QCOMPARE(pedidos[1], (LigacaoCadastro{TipoCadastro::Cargos, 3, QStringLiteral("401")}));
    QVERIFY(!a.janela->cadastroDaLinha(int(linhas.size()) + 5));
}

// The folder field takes no typing and looks it; Enter, F4 and a double
// click open the folder dialog, and the button has its key.
void TFrmGeradorTest::localSoPelaEscolhaDaPasta() {
    Ambiente a;
    a.abre();
    auto* local = a.componente<QLineEdit>("edtLocal");
    QCOMPARE(local->palette().color(QPalette::Base), local->palette().color(QPalette::Window));
    const QString pasta = a.saida + QDir::separator();
    local->setFocus();
    QTest::keyClicks(local, QStringLiteral("abc"));
    QVERIFY(local->text().isEmpty());
    QVERIFY(a.dialogos.inesperados.isEmpty());
    const std::function<void()> gestos[] = {
        [&] { QTest::keyClick(local, Qt::Key_Return); },
        [&] { QTest::keyClick(local, Qt::Key_F4); },
        [&] { QTest::mouseDClick(local, Qt::LeftButton); },
    };
    for (int i = 0; i < 3; ++i) {
        local->clear();
        a.dialogos.proximaPasta(a.saida);
        gestos[i]();
        QVERIFY2(local->text() == pasta, qPrintable(QString::number(i)));
    }
    QCOMPARE(a.componente<QToolButton>("SB")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_L));
    QVERIFY(a.componente<QToolButton>("SB")->toolTip().contains(QStringLiteral("Alt+L")));
    QVERIFY(a.dialogos.inesperados.isEmpty());
}

QTEST_MAIN(TFrmGeradorTest)
#include "TFrmGeradorTest.moc"
