#pragma once
// The structure messages: the program and the database's table definitions
// disagree, and the user is told how to bring the database up to date.
#include <QString>

namespace qarpa {

inline const QString TituloEstrutura = QStringLiteral("ERRO DE ESTRUTURA");

// How-to line of a missing table or column.
QString ComoAtualizarBase();

// The box text of a missing table: the name follows "Table unknown" in the
// server's message.
QString AvisoTabelaDesconhecida(const QString& mensagem);

// problema, the update advice, comoCorrigir, a blank line and the closing
// advice line about the table definitions (TABDEF).
QString AvisoEstrutura(const QString& problema, const QString& comoCorrigir);

}  // namespace qarpa
