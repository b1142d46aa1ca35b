#pragma once
// A report refused before anything is computed or printed: the window shows
// the box, the command line prints its text and writes no file.
#include "common/Dialogos.h"
#include "common/Excecoes.h"

namespace qarpa::relatorio {

class RelatorioRecusado : public Erro {
public:
    explicit RelatorioRecusado(CaixaMensagem caixa) : Erro(caixa.texto), caixa_(std::move(caixa)) {}
    const CaixaMensagem& caixa() const noexcept { return caixa_; }

private:
    CaixaMensagem caixa_;
};

}  // namespace qarpa::relatorio
