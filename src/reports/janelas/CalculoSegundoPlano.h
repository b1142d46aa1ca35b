#pragma once
// A report's statements on an attachment and a thread of their own, while
// the window's thread goes on processing events: the window repaints, shows
// the progress and its cancel button can be pressed. A cancel interrupts the
// engine (it does not wait for the statement to end) and leaves nothing
// behind: the thread has ended and the attachment is closed when executa
// returns.
#include "data/firebird/OpcoesConexao.h"
#include "reports/calculo/Andamento.h"

#include <QString>
#include <atomic>
#include <functional>

namespace qarpa::fb {
class Conexao;
}

namespace qarpa {

class CalculoSegundoPlano {
public:
    struct Estado {
        QString etapa;
        int feitas = 0;
        int total = 0;
    };
    using Tarefa = std::function<void(fb::Conexao& conexao, const relatorio::Andamento& andamento)>;
    using Mostra = std::function<void(const Estado& estado)>;

    // Runs the task on another thread; `mostra` gets the latest progress on
    // this thread whenever it changed. True when the task ended, false when
    // it was cancelled; the task's own failure is thrown here.
    bool executa(const fb::OpcoesConexao& opcoes, const Tarefa& tarefa, const Mostra& mostra);

    // While executa runs, from this thread (the cancel button).
    void cancela();
    bool cancelado() const { return cancelado_; }

private:
    std::atomic<bool> cancelado_ = false;
    fb::Conexao* conexao_ = nullptr;
};

}  // namespace qarpa
