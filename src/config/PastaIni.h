#pragma once
// The folder of the suite's configuration file and the readers of its keys.
#include "config/ArquivoIni.h"

#include <QString>
#include <QStringList>

namespace qarpa {

// Every folder where the configuration file is looked for, in order, each
// ending with a separator: the forced folder alone when one is set; else the
// program's folder (or, under terminal services, the per-user copy under
// APPDATA, made from the program's file the first time) and, for an installed
// program, $XDG_CONFIG_HOME/qarpa/ (~/.config/qarpa/ by default) and the
// system's folder (/etc/qarpa/). A forced folder is never left for another:
// a mistyped --config must not quietly run on some other configuration.
QStringList PastasConfiguracao(const QString& nomeArquivo);

// The first of those folders that holds the file; the first of them when none does.
QString Retorna_PastaIni(const QString& nomeArquivo);

// Section "MORV" of "morv.ini" in the configuration folder, read anew.
SecaoMorv LeConfiguracao();

// Raises ErroConfiguracao, naming the MORV.INI looked for (its full path, or
// every place looked in when there is none) and the key missing or wrong, when the host database's path cannot be
// composed from it: the file missing or unreadable, "Ano" not a year of four
// digits, "Caminho_Base_Dados" empty.
void VerificaConfiguracao();

// One key of section "MORV"; the default when the key is absent.
QString LeIni(const QString& chave, const QString& padrao = QString());

}  // namespace qarpa
