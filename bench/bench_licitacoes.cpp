// The tender register on 100,000 tenders: opening TFrmCadLic, one title-click
// sort, and a confirm after changing the court process number of 1,000 rows
// (half of them with NUMLIC, written to CADLIC). Prints the wall times.
//   QT_QPA_PLATFORM=offscreen bench_licitacoes [tenders] [changed rows]
#include "config/AmbienteConfig.h"
#include "data/BaseDados.h"
#include "errors/TfrmAppException.h"
#include "fixtures/BancosTeste.h"
#include "registers/TFrmCadLic.h"
#include "ui/DialogosRoteirizados.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace qarpa;

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    const QStringList argumentos = aplicacao.arguments();
    const int total = argumentos.size() > 1 ? argumentos[1].toInt() : 100000;
    const int alteradas = argumentos.size() > 2 ? argumentos[2].toInt() : 1000;

    QTemporaryDir raiz;
    const BancosTeste bancos = CriaBancosTeste(raiz.path());
    AmbienteConfig ambiente = AmbienteConfigPadrao();
    ambiente.pastaForcada = bancos.pasta;
    DefineAmbienteConfig(ambiente);
    teste::DialogosRoteirizados dialogos;
    teste::AcoesGravadas acoes;
    TDM dm(dialogos, acoes);
    TfrmAppException tratador(dialogos, acoes);

    QElapsedTimer relogio;
    relogio.start();
    dm.SQL(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 100; BEGIN "
                          "WHILE (I < %1) DO BEGIN "
                          "IF (MOD(I, 2) = 0) THEN INSERT INTO CADLIC (NUMLIC, EMPRESA, PROCLIC) VALUES (:I, 1, :I); "
                          "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, MODLIC, LICITACAO, PROCLIC, OBS) "
                          "VALUES (:I, IIF(MOD(:I, 2) = 0, :I, NULL), 1 + MOD(:I, 3), "
                          "IIF(MOD(:I, 3) = 0, 'PP01', 'DI01'), :I, LPAD(:I, 9, '0'), 'Tender ' || :I); "
                          "I = I + 1; END END")
               .arg(100 + total - 3));
    std::printf("fixture: %d tenders in %.2f s\n", total, relogio.elapsed() / 1000.0);

    TFrmCadLic janela(dm, tratador);
    janela.resize(1000, 560);
    relogio.restart();
    janela.show();
    QCoreApplication::processEvents();
    const double abrir = relogio.elapsed() / 1000.0;
    auto* grade = janela.findChild<QTableView*>(QStringLiteral("dbgrid1"));
    QHeaderView* titulos = grade->horizontalHeader();

    relogio.restart();
    QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                      QPoint(titulos->sectionViewportPosition(4) + 4, titulos->height() / 2));
    QCoreApplication::processEvents();
    const double ordenar = relogio.elapsed() / 1000.0;

    janela.findChild<QPushButton*>(QStringLiteral("BtnAlterar"))->click();
    QAbstractItemModel* modelo = grade->model();
    const int passo = std::max(1, modelo->rowCount() / alteradas);
    for (int i = 0; i < alteradas; ++i) modelo->setData(modelo->index(i * passo, 5), QStringLiteral("P%1").arg(i));
    relogio.restart();
    janela.findChild<QPushButton*>(QStringLiteral("btnok"))->click();
    const double confirmar = relogio.elapsed() / 1000.0;

    std::printf("rows %d: open %.3f s, title-click sort %.3f s, confirm of %d changed rows %.3f s\n",
                modelo->rowCount(), abrir, ordenar, alteradas, confirmar);
    for (const QString& texto : dialogos.textos()) std::printf("box: %s\n", qPrintable(texto));
    return dialogos.caixas.empty() ? 0 : 1;
}
