/*
 * Implements the scripted dialog seam. Message boxes are stored and passed to an optional
 * callback. Questions take scripted booleans in order. Folder and file requests take scripted
 * texts, where a null text means a cancelled dialog. A request that finds its queue empty records
 * its text or title in inesperados; a question then answers false, and a folder or file request
 * returns no value.
 */
#include "ui/DialogosRoteirizados.h"

namespace qarpa::teste {

QStringList DialogosRoteirizados::textos() const {
    QStringList lista;
    for (const CaixaMensagem& caixa : caixas) lista << caixa.texto;
    return lista;
}

void DialogosRoteirizados::mensagem(const CaixaMensagem& caixa) {
    caixas.push_back(caixa);
    // The callback runs after the box is stored, so it already sees that box in caixas.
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

namespace {

std::optional<QString> Proxima(std::deque<QString>& roteiro, QStringList& inesperados, const QString& titulo) {
    if (roteiro.empty()) {
        inesperados << titulo;
        return std::nullopt;
    }
    const QString resposta = roteiro.front();
    roteiro.pop_front();
    // A null text becomes no value, the cancel; an empty but non-null text is returned as a chosen
    // path.
    if (resposta.isNull()) return std::nullopt;
    return resposta;
}

}  // namespace

std::optional<QString> DialogosRoteirizados::escolhePasta(const QString& titulo, const QString&) {
    return Proxima(pastas_, inesperados, titulo);
}

std::optional<QString> DialogosRoteirizados::escolheArquivoGravacao(const QString& titulo, const QString& sugerido,
                                                                  const QString&) {
    sugeridos << sugerido;
    return Proxima(arquivos_, inesperados, titulo);
}

}  // namespace qarpa::teste
