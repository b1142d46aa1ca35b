#include "reports/janelas/CalculoSegundoPlano.h"

#include "common/Excecoes.h"
#include "data/firebird/Conexao.h"

#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <mutex>
#include <thread>

namespace qarpa {
namespace {

// How often the window's thread looks at the progress: often enough for a
// moving bar, seldom enough to cost nothing.
constexpr int IntervaloMs = 50;

}  // namespace

bool CalculoSegundoPlano::executa(const fb::OpcoesConexao& opcoes, const Tarefa& tarefa, const Mostra& mostra)
{
    cancelado_ = false;
    fb::Conexao conexao;
    conexao.abre(opcoes);

    std::mutex mutex;
    Estado estado;
    bool mudou = false;
    std::exception_ptr falha;
    const relatorio::Andamento andamento = [&](const QString& etapa, int feitas, int total) {
        // Between two statements a cancel would find nothing to interrupt.
        if (cancelado_) throw Abortado();
        std::lock_guard trava(mutex);
        estado = {etapa, feitas, total};
        mudou = true;
    };

    QEventLoop laco;
    auto olha = [&] {
        Estado novo;
        bool mostrar = false;
        {
            std::lock_guard trava(mutex);
            std::swap(mostrar, mudou);
            if (mostrar) novo = estado;
        }
        if (mostrar && mostra) mostra(novo);
        // A statement started just after the cancel is interrupted too.
        if (cancelado_ && conexao_) conexao_->interrompe();
    };
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, &laco, olha);

    conexao_ = &conexao;
    std::thread calculo([&] {
        try {
            tarefa(conexao, andamento);
        } catch (...) {
            falha = std::current_exception();
        }
        QMetaObject::invokeMethod(&laco, &QEventLoop::quit, Qt::QueuedConnection);
    });
    relogio.start(IntervaloMs);
    laco.exec();
    calculo.join();
    conexao_ = nullptr;
    olha();
    if (cancelado_) return false;
    if (falha) std::rethrow_exception(falha);
    return true;
}

void CalculoSegundoPlano::cancela()
{
    cancelado_ = true;
    if (conexao_) conexao_->interrompe();
}

}  // namespace qarpa
