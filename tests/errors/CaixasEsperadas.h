#pragma once
// The boxes of the post-error handler as the tests expect them.
#include <QString>

#include "common/Dialogos.h"

namespace qarpa {

// Rules 3 to 9 show ownerless error boxes.
inline CaixaMensagem Erro(const QString& texto) { return {QStringLiteral("Erro"), texto, Icone::Erro, Dono::Nenhum}; }

inline CaixaMensagem Aviso(const QString& texto) {
    return {QString::fromUtf8("Atenção"), texto, Icone::Aviso, Dono::Aplicacao};
}

inline CaixaMensagem Recurso(const QString& mensagem) {
    return Erro(QStringLiteral("Ocorreram Problemas...\r") + mensagem);
}

inline const QString PrefixoFk = QString::fromUtf8(
    "Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou excluir...\rA "
    "Operação será cancelada.\r\r Erro de chave estrangeira:");

}  // namespace qarpa
