#pragma once
// SIGTERM and SIGINT (kill, a session logout, Ctrl+C) while qarpa-cli writes
// a report: the report is cancelled through its normal path (the running
// statement interrupted, no file put in place) and the program ends in
// order, its attachments closed. The signals are blocked in every thread and
// taken by a thread of their own with sigwait(), so no handler runs at all:
// neither ours in the middle of some library call, nor the client library's,
// which it installs at its first attachment and which shuts the engine down
// from a thread of its own while the program goes on and exits under it.
#include <atomic>
#include <mutex>
#include <thread>

namespace qarpa::fb {
class Conexao;
}

namespace qarpa::cli {

class SinaisTermino {
public:
    // Must be created before any other thread starts: the threads inherit
    // the mask that keeps both signals away from them.
    SinaisTermino();
    // Stops the waiting thread. Both signals stay blocked: one that comes
    // while the program ends has nothing left to cancel.
    ~SinaisTermino();
    SinaisTermino(const SinaisTermino&) = delete;
    SinaisTermino& operator=(const SinaisTermino&) = delete;

    bool recebido() const noexcept { return recebido_.load(); }

private:
    friend class InterrupcaoPorSinal;
    void aguarda();

    std::atomic<bool> recebido_{false};
    std::atomic<bool> parando_{false};
    std::mutex trava_;
    fb::Conexao* interrompivel_ = nullptr;  // under trava_
    std::thread espera_;
};

// While it lives, a signal also interrupts the statement running on that
// attachment (it then fails with the engine's cancel error). Throws Abortado
// when a signal came already.
class InterrupcaoPorSinal {
public:
    InterrupcaoPorSinal(SinaisTermino& sinais, fb::Conexao& conexao);
    ~InterrupcaoPorSinal();
    InterrupcaoPorSinal(const InterrupcaoPorSinal&) = delete;
    InterrupcaoPorSinal& operator=(const InterrupcaoPorSinal&) = delete;

private:
    SinaisTermino& sinais_;
};

}  // namespace qarpa::cli
