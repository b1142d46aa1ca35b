#pragma once
// The folder lookup: a short folder key ("B", "TB", "TD", ...) to the folder
// or database path that it names under the current configuration.
#include <QString>

namespace qarpa {

// Keys are compared in upper case; the configuration file is read at every
// call. Unknown keys give empty text with a server configured and the TABDEF
// folder without one. Throws ErroConversao for a year or key suffix that is
// not a number, ErroArquivo when a folder that must exist cannot be created.
QString Retorna_Caminho(const QString& chave);

}  // namespace qarpa
