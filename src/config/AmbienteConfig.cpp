#include "config/AmbienteConfig.h"

#include <QCoreApplication>
#include <utility>

namespace qarpa {

namespace {

AmbienteConfig& ambienteGlobal() {
    static AmbienteConfig ambiente = AmbienteConfigPadrao();
    return ambiente;
}

}  // namespace

AmbienteConfig AmbienteConfigPadrao() {
    AmbienteConfig ambiente;
    // Before the application object exists there is no program folder to ask for.
    ambiente.pastaPrograma = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                          : QDir::currentPath();
    ambiente.variavel = [](const QString& nome) { return qEnvironmentVariable(nome.toLocal8Bit().constData()); };
    ambiente.instalado = QDir(ambiente.pastaPrograma) == QDir(QStringLiteral(QARPA_PASTA_PROGRAMAS_INSTALADOS));
    return ambiente;
}

void DefineAmbienteConfig(AmbienteConfig ambiente) { ambienteGlobal() = std::move(ambiente); }

const AmbienteConfig& AmbienteConfigAtual() { return ambienteGlobal(); }

QString LeVariavelAmbiente(const QString& nome) {
    const AmbienteConfig& ambiente = AmbienteConfigAtual();
    return ambiente.variavel ? ambiente.variavel(nome) : QString();
}

QString ComSeparadorFinal(const QString& pasta) {
    if (pasta.endsWith(u'/') || pasta.endsWith(u'\\'))
        return pasta;
    return pasta + u'/';
}

}  // namespace qarpa
