#pragma once
// The check of a file while it is written: a thread of its own reads, through
// a descriptor of its own, what the writer has put in the file so far and
// checks it, so that once the writer ends the file little is left to check.
// The problems found wait until the writer asks for them.
#include "export/verificacao/VerificaArquivo.h"

#include <QFile>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace qarpa {

class VerificacaoSimultanea {
public:
    struct Resultado {
        ResultadoVerificacao verificacao;
        std::vector<ProblemaArquivo> problemas;  // the first ones found, at most as many as asked to keep
        std::vector<ProblemaArquivo> saldo;      // every balance difference (one per event code at most)
    };

    // Opens `caminho`, the file being written, at once: it may be renamed
    // while it is checked. `nomeFinal` is the name it is meant to have.
    VerificacaoSimultanea(const QString& caminho, const QString& nomeFinal, const QString& referencia,
                          qint64 problemasGuardados);
    // Stops the check, wherever it is, and waits for its thread.
    ~VerificacaoSimultanea();
    VerificacaoSimultanea(const VerificacaoSimultanea&) = delete;
    VerificacaoSimultanea& operator=(const VerificacaoSimultanea&) = delete;

    // Writer: the file now has this many bytes.
    void avanca(qint64 tamanho);
    // Writer: the file is complete. Waits for the rest to be checked.
    Resultado conclui();

private:
    void verifica();
    // Waits for more of the file; false when the check is to stop.
    bool aguarda(qint64 lidos, qint64& disponiveis, bool& completo);

    QFile arquivo_;
    VerificacaoEmPartes verificacao_;
    Resultado resultado_;  // the thread's until it ends
    qint64 problemasGuardados_;
    std::mutex mutex_;
    std::condition_variable mudou_;
    qint64 tamanho_ = 0;
    bool completo_ = false;
    bool interrompido_ = false;
    std::thread trabalhador_;
};

}  // namespace qarpa
