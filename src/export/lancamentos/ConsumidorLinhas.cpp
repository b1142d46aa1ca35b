#include "export/lancamentos/ConsumidorLinhas.h"

#include <utility>

namespace qarpa {
namespace {

// A few batches in flight keep both threads busy while memory stays flat;
// a batch amortises the hand-over's locking over many rows.
constexpr std::size_t LotesEmCirculacao = 4;
constexpr std::size_t LinhasPorLote = 512;

}  // namespace

ConsumidorLinhas::ConsumidorLinhas(fb::Comando& consulta, Consumo consome)
    : consulta_(consulta),
      consome_(std::move(consome)),
      fila_(LotesEmCirculacao, LinhasPorLote),
      trabalhador_([this] { consomeLotes(); })
{
}

ConsumidorLinhas::~ConsumidorLinhas()
{
    if (!trabalhador_.joinable()) return;
    fila_.interrompe();
    trabalhador_.join();
}

void ConsumidorLinhas::consomeLotes()
{
    try {
        // Values are made here, reading only the statement's description
        // while the other thread fetches.
        const int colunas = int(consulta_.colunas().size());
        LinhaConsulta valores(std::size_t(colunas), std::nullopt);
        while (LoteLinhas* lote = fila_.cheio()) {
            for (std::size_t i = 0; i < lote->quantidade; ++i) {
                for (int c = 0; c < colunas; ++c) valores[std::size_t(c)] = consulta_.valor(lote->linhas[i], c);
                consome_(valores);
            }
            fila_.devolve(lote);
        }
    } catch (...) {
        falha_ = std::current_exception();
        fila_.interrompe();
    }
}

bool ConsumidorLinhas::busca()
{
    if (!enchendo_) {
        enchendo_ = fila_.vazio();
        if (!enchendo_) relancaFalha();
    }
    if (!consulta_.proxima(enchendo_->linhas[enchendo_->quantidade])) return false;
    if (++enchendo_->quantidade == enchendo_->linhas.size()) {
        fila_.entrega(enchendo_);
        enchendo_ = nullptr;
    }
    return true;
}

void ConsumidorLinhas::conclui()
{
    if (enchendo_) {
        fila_.entrega(enchendo_);
        enchendo_ = nullptr;
    }
    fila_.encerra();
    trabalhador_.join();
    if (falha_) std::rethrow_exception(falha_);
}

void ConsumidorLinhas::relancaFalha()
{
    trabalhador_.join();
    std::rethrow_exception(falha_);
}

}  // namespace qarpa
