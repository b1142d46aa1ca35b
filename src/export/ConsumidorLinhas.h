#pragma once
// Fetching and consuming a statement's rows at the same time: the calling
// thread copies each row out of the cursor and a thread of its own consumes
// the copies in fetch order. A failure on either side stops both; the
// consumer's exception reaches the calling thread unchanged.
#include "export/FilaLinhas.h"

#include <exception>
#include <functional>
#include <thread>

namespace qarpa {

class ConsumidorLinhas {
public:
    using Consumo = std::function<void(const LinhaConsulta&)>;

    // Starts the consuming thread. `consome` runs there only, for one row at
    // a time; it must touch nothing that the calling thread uses meanwhile.
    explicit ConsumidorLinhas(Consumo consome);
    // Stops and joins the consumer when conclui() was not reached (the fetch
    // failed or was cancelled): rows not yet consumed are dropped.
    ~ConsumidorLinhas();
    ConsumidorLinhas(const ConsumidorLinhas&) = delete;
    ConsumidorLinhas& operator=(const ConsumidorLinhas&) = delete;

    // Hands over a copy of the statement's current row. Rethrows the
    // consumer's exception once it has failed.
    void acrescenta(const fb::Comando& consulta);
    // Waits until every row handed over is consumed; rethrows the consumer's
    // exception if it failed.
    void conclui();

private:
    void consomeLotes();
    [[noreturn]] void relancaFalha();

    Consumo consome_;
    FilaLinhas fila_;
    LoteLinhas* enchendo_ = nullptr;
    std::exception_ptr falha_;  // written by the consumer before it stops the queue
    std::thread trabalhador_;
};

}  // namespace qarpa
