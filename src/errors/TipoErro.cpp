/*
 * Classifies a caught exception by dynamic type, and takes its message from our own Erro when it
 * is one, otherwise from what().
 */
#include "errors/TipoErro.h"

#include "common/Excecoes.h"

namespace qarpa {

TipoErro TipoDoErro(const std::exception& erro) {
    if (dynamic_cast<const ErroDataset*>(&erro)) return TipoErro::Dataset;
    if (dynamic_cast<const ErroConversao*>(&erro)) return TipoErro::Conversao;
    return TipoErro::Outro;
}

QString MensagemDoErro(const std::exception& erro) {
    if (const auto* nosso = dynamic_cast<const Erro*>(&erro)) return nosso->mensagem();
    return QString::fromUtf8(erro.what());
}

}  // namespace qarpa
