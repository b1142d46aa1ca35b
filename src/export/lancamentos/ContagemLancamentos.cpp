#include "export/lancamentos/ContagemLancamentos.h"

#include "common/Excecoes.h"
#include "data/firebird/Comando.h"
#include "data/firebird/Conexao.h"
#include "data/firebird/Transacao.h"
#include "export/lancamentos/ConsultaLancamentos.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace qarpa {
namespace {

// How often the run asks whether the user cancelled while the engine counts.
constexpr std::chrono::milliseconds IntervaloPerguntas{20};

}  // namespace

int ContaLancamentos(const fb::OpcoesConexao& opcoes, const QString& filtro, const std::function<bool()>& cancelado)
{
    // Its own attachment: interrupting it cannot reach the run's statements,
    // and it goes with whatever the interruption left on it. Its snapshot
    // may miss what the run's open transaction changed: the bar copes with
    // a count short of the rows.
    fb::Conexao conexao;
    conexao.abre(opcoes);
    int previstas = 0;
    std::exception_ptr falha;
    std::mutex mutex;
    std::condition_variable terminou;
    bool pronta = false;
    std::thread contador([&] {
        try {
            fb::Transacao transacao(conexao, fb::ModoTransacao::Leitura);
            fb::Comando contagem(transacao, SqlContagemLancamentos(filtro));
            contagem.executa();
            if (contagem.proxima()) previstas = contagem.valor(0).value_or(QString()).toInt();
        } catch (...) {
            falha = std::current_exception();
        }
        {
            std::lock_guard trava(mutex);
            pronta = true;
        }
        terminou.notify_all();
    });
    // Leaving early (a cancel, a failure of the question) interrupts the
    // count and waits for its thread.
    struct Interrompe {
        fb::Conexao& conexao;
        std::thread& contador;
        ~Interrompe() {
            if (!contador.joinable()) return;
            conexao.interrompe();
            contador.join();
        }
    } interrompe{conexao, contador};
    for (;;) {
        {
            std::unique_lock trava(mutex);
            if (terminou.wait_for(trava, IntervaloPerguntas, [&] { return pronta; })) break;
        }
        if (cancelado()) throw Abortado();
    }
    contador.join();
    if (falha) std::rethrow_exception(falha);
    return previstas;
}

}  // namespace qarpa
