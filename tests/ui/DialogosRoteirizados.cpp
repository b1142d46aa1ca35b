#include "ui/DialogosRoteirizados.h"

namespace qarpa::teste {

QStringList DialogosRoteirizados::textos() const {
    QStringList lista;
    for (const CaixaMensagem& caixa : caixas) lista << caixa.texto;
    return lista;
}

void DialogosRoteirizados::mensagem(const CaixaMensagem& caixa) {
    caixas.push_back(caixa);
    if (aoMostrar) aoMostrar(caixa);
}

bool DialogosRoteirizados::confirma(const QString& titulo, const QString& texto) {
    perguntas.push_back({titulo, texto});
    if (respostas_.empty()) {
        inesperados << texto;
        return false;
    }
    const bool resposta = respostas_.front();
    respostas_.pop_front();
    return resposta;
}

std::optional<QString> DialogosRoteirizados::escolhePasta(const QString& titulo, const QString&) {
    if (pastas_.empty()) {
        inesperados << titulo;
        return std::nullopt;
    }
    const QString pasta = pastas_.front();
    pastas_.pop_front();
    if (pasta.isNull()) return std::nullopt;
    return pasta;
}

}  // namespace qarpa::teste
