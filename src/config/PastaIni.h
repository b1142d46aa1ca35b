#pragma once
// The folder of the suite's configuration file and the readers of its keys.
#include "config/ArquivoIni.h"

#include <QString>

namespace qarpa {

// The folder that holds the configuration file, ending with a separator: the
// forced folder when one is set, else the program's folder or, under terminal
// services, the per-user copy under APPDATA (made from the program's file the
// first time).
QString Retorna_PastaIni(const QString& nomeArquivo);

// Section "MORV" of "morv.ini" in the configuration folder, read anew.
SecaoMorv LeConfiguracao();

// Raises ErroConfiguracao, naming the MORV.INI looked for (its full path)
// and the key missing or wrong, when the host database's path cannot be
// composed from it: the file missing or unreadable, "Ano" not a year of four
// digits, "Caminho_Base_Dados" empty.
void VerificaConfiguracao();

// One key of section "MORV"; the default when the key is absent.
QString LeIni(const QString& chave, const QString& padrao = QString());

}  // namespace qarpa
