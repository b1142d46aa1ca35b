// The entity register over 100,000 entities: the dataset read alone, then
// opening the window (the dataset read again and the grid laid out), a
// title click that sorts by
// the name, a second one that reverses it, and a jump to the last row, each
// timed until the window has painted again. Runs offscreen.
//   bench_grade_registros [entities, default 100000]
#include "config/AmbienteConfig.h"
#include "data/BaseDados.h"
#include "fixtures/BancosTeste.h"
#include "fixtures/ExecutaSqlTeste.h"
#include "registers/TFrmEntidade.h"
#include "ui/DialogosRoteirizados.h"
#include "ui/GradeDados.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <functional>

using namespace qarpa;

namespace {

// Wall and processor time of a step, until the posted paint events have
// run; on a busy machine the processor time is the steadier figure.
void Mede(const char* passo, const std::function<void()>& acao) {
    QElapsedTimer relogio;
    relogio.start();
    const std::clock_t inicio = std::clock();
    acao();
    QCoreApplication::processEvents();
    const double cpu = double(std::clock() - inicio) * 1000.0 / CLOCKS_PER_SEC;
    std::printf("%-34s %8.1f ms wall %8.1f ms cpu\n", passo, relogio.nsecsElapsed() / 1e6, cpu);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const int entidades = argc > 1 ? std::atoi(argv[1]) : 100000;

    QTemporaryDir raiz;
    const BancosTeste bancos = CriaBancosTeste(raiz.path());
    QElapsedTimer preparo;
    preparo.start();
    ExecutaSqlTeste(bancos.host, QStringLiteral("SET TERM ^ ;\n"
                                                "EXECUTE BLOCK AS DECLARE I INTEGER = 4; BEGIN\n"
                                                "  WHILE (I <= %1) DO BEGIN\n"
                                                "    INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO_TCE)\n"
                                                "    VALUES (:I, 'ENTIDADE ' || (%1 - :I), 1000 + :I, MOD(:I, 11) + 1);\n"
                                                "    I = I + 1;\n"
                                                "  END\n"
                                                "END^\n"
                                                "SET TERM ; ^\nCOMMIT;\n")
                                     .arg(entidades));
    std::printf("%d entities inserted in %.1f s\n", entidades, preparo.elapsed() / 1000.0);

    AmbienteConfig ambiente = AmbienteConfigPadrao();
    ambiente.pastaForcada = bancos.pasta;
    DefineAmbienteConfig(ambiente);
    teste::DialogosRoteirizados dialogos;
    teste::AcoesGravadas acoes;
    TDM dm(dialogos, acoes);
    dm.Conexao.Open();

    Mede("read the entities alone", [&] { dm.CdsEntidade.Open(); });
    dm.CdsEntidade.Close();

    TFrmEntidade janela(dm, dialogos);
    GradeDados* grade = janela.findChild<GradeDados*>(QStringLiteral("dbgrid1"));
    const auto clicaTitulo = [grade](int coluna) {
        QHeaderView* titulos = grade->horizontalHeader();
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                          QPoint(titulos->sectionViewportPosition(coluna) + 5, titulos->height() / 2));
    };
    grade->setOrdenaPorTitulo(true);
    Mede("open the window", [&] {
        janela.show();
        if (!QTest::qWaitForWindowExposed(&janela)) qFatal("the window was never shown");
    });
    std::printf("rows in the grid: %d\n", grade->model()->rowCount());
    Mede("title click (name, asc)", [&] { clicaTitulo(1); });
    Mede("title click (name, desc)", [&] { clicaTitulo(1); });
    Mede("Ctrl+End to the last row", [&] { QTest::keyClick(grade, Qt::Key_End, Qt::ControlModifier); });
    std::printf("current row: %d of %d (%s)\n", dm.CdsEntidade.recNo(), dm.CdsEntidade.recordCount(),
                qPrintable(dm.CdsEntidade.texto(QStringLiteral("NOME"))));
    return 0;
}
