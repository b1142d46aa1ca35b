#pragma once
// The dialog seam of the window tests: every box, question and folder
// request is recorded in order; answers are set before the action that asks
// (proximaResposta, proximaPasta, proximoArquivo). A question without a scripted answer is
// recorded as unexpected and answered No, the default button.
#include "common/Dialogos.h"
#include "errors/AcoesAplicacao.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace qarpa::teste {

struct Pergunta {
    QString titulo;
    QString texto;
    bool operator==(const Pergunta&) const = default;
};

class DialogosRoteirizados : public Dialogos {
public:
    void proximaResposta(bool sim) { respostas_.push_back(sim); }
    // A null text scripts a cancelled dialog.
    void proximaPasta(std::optional<QString> pasta) { pastas_.push_back(pasta.value_or(QString())); }
    void proximoArquivo(std::optional<QString> arquivo) { arquivos_.push_back(arquivo.value_or(QString())); }

    std::vector<CaixaMensagem> caixas;
    std::vector<Pergunta> perguntas;
    // Questions, folder and file requests that found no scripted answer.
    QStringList inesperados;
    // Runs as each box is shown, to look at the windows behind it.
    std::function<void(const CaixaMensagem&)> aoMostrar;

    // The texts of the boxes shown so far, in order.
    QStringList textos() const;

    void mensagem(const CaixaMensagem& caixa) override;
    bool confirma(const QString& titulo, const QString& texto) override;
    std::optional<QString> escolhePasta(const QString& titulo, const QString& pastaInicial) override;
    std::optional<QString> escolheArquivoGravacao(const QString& titulo, const QString& sugerido,
                                                   const QString& filtro) override;
    // The names proposed by the file requests, in order.
    QStringList sugeridos;

private:
    std::deque<bool> respostas_;
    std::deque<QString> pastas_;  // a null text is a cancel
    std::deque<QString> arquivos_;  // likewise
};

// Application actions recorded instead of taken; a reconnection can be
// delegated to a real implementation.
class AcoesGravadas : public AcoesAplicacao {
public:
    int reconexoes = 0;
    int finalizacoes = 0;
    AcoesAplicacao* reconexaoReal = nullptr;

    void ReconectaConexao() override {
        ++reconexoes;
        if (reconexaoReal) reconexaoReal->ReconectaConexao();
    }
    void FinalizaAplicacao() override { ++finalizacoes; }
};

}  // namespace qarpa::teste
