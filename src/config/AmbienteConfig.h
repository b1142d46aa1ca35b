#pragma once
// Where the configuration comes from: the program's folder, an optional
// forced folder (--config) and the environment. main() sets it once; tests
// point it at temporary folders.
#include <QChar>
#include <QDir>
#include <QString>
#include <functional>

namespace qarpa {

struct AmbienteConfig {
    QString pastaPrograma;
    // When not empty, the folder of MORV.INI; no per-user lookup then.
    QString pastaForcada;
    // When not empty, the exercise year in place of the key "Ano" of MORV.INI
    // (a command run on another year's database).
    QString anoForcado;
    // Value of an environment variable, empty when it is not set.
    std::function<QString(const QString&)> variavel;
    // Separator of the paths the workstation uses to reach the server's folders.
    QChar separadorEstacao = QDir::separator();
    // A program installed in the system's program folder also looks in the
    // user's configuration folder and then in pastaSistema.
    bool instalado = false;
    QString pastaSistema = QStringLiteral("/etc/qarpa/");
};

// The application's folder, the process environment and the native separator;
// installed when that folder is the one the package puts the programs in.
AmbienteConfig AmbienteConfigPadrao();

void DefineAmbienteConfig(AmbienteConfig ambiente);
const AmbienteConfig& AmbienteConfigAtual();

// The value of an environment variable through the current environment.
QString LeVariavelAmbiente(const QString& nome);

// The folder with a separator at its end ("/" unless it already ends with one).
QString ComSeparadorFinal(const QString& pasta);

}  // namespace qarpa
