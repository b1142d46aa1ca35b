#pragma once
// Rows of a statement handed from the thread that fetches them to one thread
// that consumes them, in batches. A fixed set of batches goes round between
// the two sides, so memory stays flat whatever the statement's size and the
// rows' storage is reused.
#include "data/firebird/Comando.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

namespace qarpa {

struct LoteLinhas {
    std::vector<fb::LinhaBruta> linhas;  // the first `quantidade` hold rows
    std::size_t quantidade = 0;
};

class FilaLinhas {
public:
    FilaLinhas(std::size_t lotes, std::size_t linhasPorLote);

    // Fetching side: an empty batch to fill (waits for one), nullptr once
    // the queue is interrupted.
    LoteLinhas* vazio();
    // Fetching side: a filled batch goes to the consumer.
    void entrega(LoteLinhas* lote);
    // Fetching side: no more rows; the consumer drains what is queued.
    void encerra();

    // Consuming side: the next filled batch (waits for one), nullptr when
    // the rows are over or the queue is interrupted.
    LoteLinhas* cheio();
    // Consuming side: a batch done with goes back to be filled again.
    void devolve(LoteLinhas* lote);

    // Either side: stop now; both sides' waits end, queued rows are dropped.
    void interrompe();

private:
    // Applies a change under the lock, then wakes both sides.
    template <class Mudanca>
    void altera(Mudanca mudanca);

    std::vector<LoteLinhas> lotes_;
    std::mutex mutex_;
    std::condition_variable mudou_;
    std::deque<LoteLinhas*> vazios_;
    std::deque<LoteLinhas*> cheios_;
    bool encerrada_ = false;
    bool interrompida_ = false;
};

}  // namespace qarpa
