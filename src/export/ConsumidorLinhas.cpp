/*
 * Overlaps fetching and consuming. The calling thread fills batches taken from the queue and hands
 * over each full one. The worker takes full batches, consumes their rows in order and returns the
 * emptied batches. enchendo_ is the batch being filled, owned by the caller until handed over.
 * Interrupting the queue stops both sides; ending it lets the worker drain what remains.
 */
#include "export/ConsumidorLinhas.h"

#include <utility>

namespace qarpa {
namespace {

// A few batches in flight keep both threads busy while memory stays flat;
// a batch amortises the hand-over's locking over many rows.
constexpr std::size_t LotesEmCirculacao = 4;
constexpr std::size_t LinhasPorLote = 512;

}  // namespace

// trabalhador_ is declared last, so the thread starts only after consome_ and fila_ exist.
ConsumidorLinhas::ConsumidorLinhas(Consumo consome)
    : consome_(std::move(consome)), fila_(LotesEmCirculacao, LinhasPorLote), trabalhador_([this] { consomeLotes(); })
{
}

ConsumidorLinhas::~ConsumidorLinhas()
{
    // Not joinable once conclui or relancaFalha has joined the worker.
    if (!trabalhador_.joinable()) return;
    // The worker leaves its loop only when cheio() yields no batch, so the queue must be
    // interrupted before the join can return.
    fila_.interrompe();
    trabalhador_.join();
}

void ConsumidorLinhas::consomeLotes()
{
    try {
        while (LoteLinhas* lote = fila_.cheio()) {
            for (std::size_t i = 0; i < lote->quantidade; ++i) consome_(lote->linhas[i]);
            fila_.devolve(lote);
        }
    } catch (...) {
        // Stored before the queue is interrupted, so a caller woken by the interruption finds it.
        falha_ = std::current_exception();
        fila_.interrompe();
    }
}

void ConsumidorLinhas::acrescenta(const fb::Comando& consulta)
{
    if (!enchendo_) {
        // The code treats a null batch as the consumer having stopped, and rethrows its failure.
        enchendo_ = fila_.vazio();
        if (!enchendo_) relancaFalha();
    }
    // quantidade is always below the batch size here, because a full batch is handed over at once.
    LinhaConsulta& linha = enchendo_->linhas[enchendo_->quantidade];
    const int colunas = int(consulta.colunas().size());
    // Batches are reused, so each row is resized to this statement's columns. The values are
    // copied because the cursor moves on.
    linha.resize(std::size_t(colunas));
    for (int i = 0; i < colunas; ++i) linha[std::size_t(i)] = consulta.valor(i);
    if (++enchendo_->quantidade == enchendo_->linhas.size()) {
        fila_.entrega(enchendo_);
        enchendo_ = nullptr;
    }
}

void ConsumidorLinhas::conclui()
{
    // The last, partly filled batch still has to reach the worker.
    if (enchendo_) {
        fila_.entrega(enchendo_);
        enchendo_ = nullptr;
    }
    fila_.encerra();
    trabalhador_.join();
    // Read only after the join, when the worker can no longer write it.
    if (falha_) std::rethrow_exception(falha_);
}

void ConsumidorLinhas::relancaFalha()
{
    // Joined before rethrowing, so falha_ is complete and the destructor finds nothing to join.
    trabalhador_.join();
    std::rethrow_exception(falha_);
}

}  // namespace qarpa
