/*
 * Implements the batch hand-over with one mutex and one condition variable shared by both sides.
 * Every change wakes all waiters, and each wait rechecks its own predicate. Interruption wins over
 * a pending batch or the end of rows.
 */
#include "export/lancamentos/FilaLinhas.h"

namespace qarpa {

// lotes_ is sized here and never resized, so the batch pointers held in the two deques stay valid
// for the queue's lifetime.
FilaLinhas::FilaLinhas(std::size_t lotes, std::size_t linhasPorLote) : lotes_(lotes)
{
    for (LoteLinhas& lote : lotes_) {
        lote.linhas.resize(linhasPorLote);
        vazios_.push_back(&lote);
    }
}

template <class Mudanca>
void FilaLinhas::altera(Mudanca mudanca)
{
    {
        std::lock_guard trava(mutex_);
        mudanca();
    }
    mudou_.notify_all();
}

LoteLinhas* FilaLinhas::vazio()
{
    std::unique_lock trava(mutex_);
    mudou_.wait(trava, [this] { return interrompida_ || !vazios_.empty(); });
    if (interrompida_) return nullptr;
    LoteLinhas* lote = vazios_.front();
    vazios_.pop_front();
    // Resets the count on hand-out, so a reused batch starts empty.
    lote->quantidade = 0;
    return lote;
}

void FilaLinhas::entrega(LoteLinhas* lote)
{
    altera([&] { cheios_.push_back(lote); });
}

void FilaLinhas::encerra()
{
    altera([this] { encerrada_ = true; });
}

LoteLinhas* FilaLinhas::cheio()
{
    std::unique_lock trava(mutex_);
    mudou_.wait(trava, [this] { return interrompida_ || encerrada_ || !cheios_.empty(); });
    // After encerra the consumer still drains the batches already queued; it gets nullptr only
    // once cheios_ is empty.
    if (interrompida_ || cheios_.empty()) return nullptr;
    LoteLinhas* lote = cheios_.front();
    cheios_.pop_front();
    return lote;
}

void FilaLinhas::devolve(LoteLinhas* lote)
{
    altera([&] { vazios_.push_back(lote); });
}

void FilaLinhas::interrompe()
{
    altera([this] { interrompida_ = true; });
}

}  // namespace qarpa
