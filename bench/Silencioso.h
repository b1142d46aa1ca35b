#pragma once
// The benchmarks' answer to every box and application action: nothing is
// shown, every question is answered No, no folder is chosen.
#include "common/Dialogos.h"
#include "errors/AcoesAplicacao.h"

#include <optional>

namespace qarpa::bench {

class Silencioso : public Dialogos, public AcoesAplicacao {
public:
    void mensagem(const CaixaMensagem&) override {}
    bool confirma(const QString&, const QString&) override { return false; }
    std::optional<QString> escolhePasta(const QString&, const QString&) override { return std::nullopt; }
    void ReconectaConexao() override {}
    void FinalizaAplicacao() override {}
};

}  // namespace qarpa::bench
