#pragma once
// Fetching and consuming a statement's rows at the same time: the calling
// thread fetches each row, as the engine delivers it, straight into a batch,
// and a thread of its own makes the rows' values and consumes them in fetch
// order. The fetching side adds little to the engine's work (it reads the
// blobs, which need the attachment). A failure on either side stops both;
// the consumer's exception reaches the calling thread unchanged.
#include "export/lancamentos/FilaLinhas.h"
#include "export/lancamentos/LinhaConsulta.h"

#include <exception>
#include <functional>
#include <thread>

namespace qarpa {

class ConsumidorLinhas {
public:
    using Consumo = std::function<void(const LinhaConsulta&)>;

    // Starts the consuming thread for the rows of `consulta`, executed.
    // `consome` runs there only, for one row at a time; it must touch
    // nothing that the calling thread uses meanwhile.
    ConsumidorLinhas(fb::Comando& consulta, Consumo consome);
    // Stops and joins the consumer when conclui() was not reached (the fetch
    // failed or was cancelled): rows not yet consumed are dropped.
    ~ConsumidorLinhas();
    ConsumidorLinhas(const ConsumidorLinhas&) = delete;
    ConsumidorLinhas& operator=(const ConsumidorLinhas&) = delete;

    // Fetches the statement's next row for the consumer; false after the
    // last one. Rethrows the consumer's exception once it has failed.
    bool busca();
    // Waits until every row handed over is consumed; rethrows the consumer's
    // exception if it failed.
    void conclui();

private:
    void consomeLotes();
    [[noreturn]] void relancaFalha();

    fb::Comando& consulta_;
    Consumo consome_;
    FilaLinhas fila_;
    LoteLinhas* enchendo_ = nullptr;
    std::exception_ptr falha_;  // written by the consumer before it stops the queue
    std::thread trabalhador_;
};

}  // namespace qarpa
