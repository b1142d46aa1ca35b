#include "cli/SinaisTermino.h"

#include "common/Excecoes.h"
#include "data/firebird/Conexao.h"

#include <csignal>
#include <pthread.h>

namespace qarpa::cli {
namespace {

sigset_t SinaisDeTermino() {
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGTERM);
    sigaddset(&sinais, SIGINT);
    return sinais;
}

}  // namespace

SinaisTermino::SinaisTermino() {
    const sigset_t sinais = SinaisDeTermino();
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
    espera_ = std::thread([this] { aguarda(); });
}

SinaisTermino::~SinaisTermino() {
    parando_ = true;
    pthread_kill(espera_.native_handle(), SIGTERM);
    espera_.join();
}

void SinaisTermino::aguarda() {
    const sigset_t sinais = SinaisDeTermino();
    for (;;) {
        int sinal = 0;
        if (sigwait(&sinais, &sinal) != 0 || parando_) return;
        recebido_ = true;
        const std::lock_guard guarda(trava_);
        if (interrompivel_) interrompivel_->interrompe();
    }
}

InterrupcaoPorSinal::InterrupcaoPorSinal(SinaisTermino& sinais, fb::Conexao& conexao) : sinais_(sinais) {
    // Under the lock: a signal either finds the attachment or is seen here.
    const std::lock_guard guarda(sinais_.trava_);
    if (sinais_.recebido()) throw Abortado();
    sinais_.interrompivel_ = &conexao;
}

InterrupcaoPorSinal::~InterrupcaoPorSinal() {
    const std::lock_guard guarda(sinais_.trava_);
    sinais_.interrompivel_ = nullptr;
}

}  // namespace qarpa::cli
