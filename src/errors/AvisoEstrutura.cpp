#include "errors/AvisoEstrutura.h"

#include "errors/TextoPosicional.h"

namespace qarpa {

QString ComoAtualizarBase() {
    return QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!");
}

// The table name starts at position 15 counted from the fragment: right
// after "Table unknown" and its separator, wherever the client library puts
// that line ("Dynamic SQL Error" and the SQL code come first).
QString AvisoTabelaDesconhecida(const QString& mensagem) {
    const int inicio = Posicao(QStringLiteral("TABLE UNKNOWN"), MaiusculaAscii(mensagem));
    const QString tabela = SemMarcaDeLinha(CopiaAte(mensagem, inicio + 14, QStringLiteral("\n")));
    return AvisoEstrutura(QStringLiteral("A Tabela \"") + tabela +
                              QStringLiteral("\" não foi encontrada no banco de dados !! "),
                          ComoAtualizarBase());
}

QString AvisoEstrutura(const QString& problema, const QString& comoCorrigir) {
    return problema + QStringLiteral("\r") + QStringLiteral("Atualize a estrutura dos arquivos!!!") +
           QStringLiteral("\r") + comoCorrigir + QStringLiteral("\r\r") +
           QStringLiteral(
               "Se a atualização não resolver o problema, atualize as definições das tabelas (TABDEF) "
               "pelo Atualizador Automático do sistema ou baixando-as do site do fabricante.");
}

}  // namespace qarpa
