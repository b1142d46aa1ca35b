/*
 * Chooses the outcome of an unhandled error by its kind. Dataset errors and other errors go
 * through their rule tables. A conversion error gets one fixed box that ends with the message as
 * user text. A memory-access error shows nothing.
 */
#include "errors/RegrasAppException.h"

#include "common/TextoParaUsuario.h"

namespace qarpa {

Desfecho RegrasAppException(const QString& mensagem, TipoErro tipo) {
    switch (tipo) {
        case TipoErro::Dataset: return Avalia(RegrasDataset(), mensagem);
        case TipoErro::Conversao:
            return {{CaixaMensagem{TituloAtencao,
                                   QStringLiteral("Data ou Número Inválido.\r Verifique se os dados digitados estão "
                                                  "dentro da faixa permitida! O seguinte Erro Ocorreu:") +
                                       TextoParaUsuario(mensagem)}},
                    {}};
        case TipoErro::AcessoMemoria: return {};
        case TipoErro::Outro: return Avalia(RegrasOutrosErros(), mensagem);
    }
    return {};
}

}  // namespace qarpa
