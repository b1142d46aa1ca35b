#include "errors/AvisoEstrutura.h"

namespace qarpa {

QString ComoAtualizarBase() {
    return QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!");
}

QString AvisoEstrutura(const QString& problema, const QString& comoCorrigir) {
    return problema + QStringLiteral("\r") + QStringLiteral("Atualize a estrutura dos arquivos!!!") +
           QStringLiteral("\r") + comoCorrigir + QStringLiteral("\r\r") +
           QStringLiteral(
               "Se a atualização não resolver o problema, atualize as definições das tabelas (TABDEF) "
               "pelo Atualizador Automático do sistema ou baixando-as do site do fabricante.");
}

}  // namespace qarpa
