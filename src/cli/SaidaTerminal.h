#pragma once
// The command line's side of the seams: boxes, memo lines, status rows and
// the final message printed on standard output in Portuguese, no folder
// ever chosen, and a request to end the program remembered.
#include "cli/Imprime.h"
#include "common/Dialogos.h"
#include "errors/AcoesAplicacao.h"
#include "export/registros/ObservadorExportacao.h"

#include <functional>

namespace qarpa::cli {

class SaidaTerminal : public Dialogos, public AcoesAplicacao, public ObservadorExportacao {
public:
    // Reconnecting needs the data module, which is created after this object.
    std::function<void()> reconecta;

    bool finalizacaoPedida() const { return finalizacaoPedida_; }

    void mensagem(const CaixaMensagem& caixa) override;
    bool confirma(const QString& titulo, const QString& texto) override;
    std::optional<QString> escolhePasta(const QString& titulo, const QString& pastaInicial) override;

    void ReconectaConexao() override;
    void FinalizaAplicacao() override { finalizacaoPedida_ = true; }

    void linhaMemo(const QString& texto) override;
    void statusAberto(const QString& legenda) override { legenda_ = legenda; }
    void statusFechado(int registros, const QString& data, ImagemStatus imagem) override;
    void statusFalhou() override;
    void progressoTipos(int, int) override {}
    void progressoLinhas(int, int) override {}
    bool cancelamentoPedido() override { return false; }

private:
    QString legenda_;
    bool finalizacaoPedida_ = false;
};

}  // namespace qarpa::cli
