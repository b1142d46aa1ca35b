#include "app/SinaisEncerramento.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qarpa {
namespace {

void MudaBloqueio(int como) {
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGTERM);
    sigaddset(&sinais, SIGINT);
    pthread_sigmask(como, &sinais, nullptr);
}

// The handler may only do async-signal-safe work: it writes one byte that
// the notifier reads on the user-interface thread.
int canal[2] = {-1, -1};

void AoSinal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t escrito = ::write(canal[0], &byte, 1);
}

}  // namespace

SinaisEncerramento::SinaisEncerramento(std::function<void()> aoReceber, QObject* parent)
    : QObject(parent), aoReceber_(std::move(aoReceber)) {
    if (canal[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, canal) != 0) return;
    notificador_ = new QSocketNotifier(canal[1], QSocketNotifier::Read, this);
    connect(notificador_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(canal[1], bytes, sizeof bytes) > 0) {
        }
        aoReceber_();
    });
    // Until instala(), a signal waits: one that reached the library's handler
    // during the first attachment would shut the engine down under the program.
    MudaBloqueio(SIG_BLOCK);
}

void SinaisEncerramento::instala() {
    if (!notificador_) return;
    struct sigaction acao = {};
    acao.sa_handler = AoSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &acao, nullptr);
    sigaction(SIGINT, &acao, nullptr);
    // Also a mask inherited from the parent process must not keep them away.
    MudaBloqueio(SIG_UNBLOCK);
}

// The handler stays: a signal that comes while the program is ending has
// nothing left to do, and must not kill it halfway through its clean-up.
SinaisEncerramento::~SinaisEncerramento() = default;

}  // namespace qarpa
