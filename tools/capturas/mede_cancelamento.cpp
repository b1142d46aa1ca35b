// Measures how soon a cancel ends a year-end run in the generator window.
// The cancel is a click queued from another thread at a chosen moment, as a
// user's click waits in the window system's queue while the run works; the
// figures are from that moment to the click being handled and to the run's
// final box.
//   qarpa_mede_cancelamento <folder holding MORV.INI> <destination of the export>
#include "MontagemJanelas.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace qarpa;
using namespace qarpa::capturas;

namespace {

QElapsedTimer relogio;

double Ms(qint64 ns) { return ns / 1e6; }

// Recorded boxes with the moment each was shown.
class DialogosCronometrados : public teste::DialogosRoteirizados {
public:
    qint64 ultimaCaixaNs = -1;
    void mensagem(const CaixaMensagem& caixa) override {
        ultimaCaixaNs = relogio.nsecsElapsed();
        DialogosRoteirizados::mensagem(caixa);
    }
};

enum class Gatilho { Confirmacao, LinhaDo100Aberta, EscritaDo100 };

struct Cenario {
    const char* nome;
    Gatilho gatilho;
    int atrasoMs;  // after the trigger
};

// What the window shows, seen whenever the run lets messages run.
QString Fase(TFrmGerador& gerador) {
    auto& lista = Componente<QTreeWidget>(gerador, "lstArqs");
    if (lista.topLevelItemCount() == 0) return QStringLiteral("pre-checks");
    const QString tipo = lista.topLevelItem(lista.topLevelItemCount() - 1)->text(0).left(3);
    if (tipo != QLatin1String("100")) return tipo;
    // The fetch leaves the line bar as record 020 left it, full; the writing
    // sets it to zero of the record's total.
    const auto& linhas = Componente<QProgressBar>(gerador, "p2");
    return linhas.value() == 0 && linhas.maximum() > 1 ? QStringLiteral("100 writing") : QStringLiteral("100 fetch");
}

void Mede(TFrmGerador& gerador, DialogosCronometrados& dialogos, const QString& destino, const Cenario& cenario) {
    auto& fechar = Componente<QPushButton>(gerador, "btnfechar");
    dialogos.caixas.clear();
    dialogos.proximaPasta(destino);
    Clica(gerador, "SB");

    std::atomic<qint64> pedidoNs{-1};
    qint64 atendidoNs = -1;
    QString faseAtendida;
    std::thread clique;
    auto agenda = [&] {
        clique = std::thread([&fechar, &pedidoNs, atraso = cenario.atrasoMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(atraso));
            pedidoNs = relogio.nsecsElapsed();
            QMetaObject::invokeMethod(&fechar, &QAbstractButton::click, Qt::QueuedConnection);
        });
    };
    auto conexao = QObject::connect(&fechar, &QAbstractButton::clicked, [&] {
        if (atendidoNs >= 0) return;
        atendidoNs = relogio.nsecsElapsed();
        faseAtendida = Fase(gerador);
    });

    QString ultimaFase;
    QTimer vigia;
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        const QString fase = Fase(gerador);
        if (fase != ultimaFase) {
            std::printf("  %9.1f ms  %s\n", Ms(relogio.nsecsElapsed()), qPrintable(fase));
            ultimaFase = fase;
        }
        if (clique.joinable()) return;
        if ((cenario.gatilho == Gatilho::LinhaDo100Aberta && fase == QLatin1String("100 fetch")) ||
            (cenario.gatilho == Gatilho::EscritaDo100 && fase == QLatin1String("100 writing")))
            agenda();
    });

    std::printf("%s\n", cenario.nome);
    relogio.start();
    vigia.start();
    if (cenario.gatilho == Gatilho::Confirmacao) agenda();
    Clica(gerador, "btnconfirma");
    const qint64 fimNs = relogio.nsecsElapsed();
    vigia.stop();
    if (clique.joinable()) clique.join();
    QObject::disconnect(conexao);

    const QString final = dialogos.caixas.empty() ? QStringLiteral("(no box)") : dialogos.caixas.back().texto;
    std::printf("  requested at %.1f ms; handled after %.1f ms (in %s); final box after %.1f ms (run returned after %.1f ms)\n"
                "  final box: %s\n",
                Ms(pedidoNs), atendidoNs < 0 ? -1.0 : Ms(atendidoNs - pedidoNs), qPrintable(faseAtendida),
                Ms(dialogos.ultimaCaixaNs - pedidoNs),
                Ms(fimNs - pedidoNs), qPrintable(final.left(90).replace(QLatin1Char('\r'), QLatin1Char(' '))));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    AplicacaoQarpa aplicacao(argc, argv);
    const QStringList argumentos = aplicacao.arguments();
    if (argumentos.size() != 3) {
        std::fprintf(stderr, "usage: qarpa_mede_cancelamento <config folder> <export folder>\n");
        return 64;
    }
    DialogosCronometrados dialogos;
    MontagemJanelas montagem(aplicacao, argumentos[1], dialogos);
    montagem.inicia(QSize(1280, 800));
    TFrmGerador& gerador = montagem.abreGerador();
    auto& meses = Componente<QComboBox>(gerador, "CbMes");
    meses.setCurrentIndex(meses.findText(QString::fromUtf8("999 - BALANÇO GERAL")));
    Componente<QComboBox>(gerador, "cbent").setCurrentIndex(0);

    const Cenario cenarios[] = {
        {"cancel 20 ms after Gerar TXT (pre-checks)", Gatilho::Confirmacao, 20},
        {"cancel 300 ms after Gerar TXT", Gatilho::Confirmacao, 300},
        {"cancel 200 ms into record 100's fetch", Gatilho::LinhaDo100Aberta, 200},
        {"cancel 200 ms into record 100's writing", Gatilho::EscritaDo100, 200},
    };
    for (const Cenario& cenario : cenarios) Mede(gerador, dialogos, argumentos[2], cenario);
    return 0;
}
