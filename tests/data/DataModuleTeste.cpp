/*
 * Gives each test a fresh pair of test databases in a temporary folder, forces the configuration
 * folder onto them, and builds a TDM that reports boxes and actions to the recorder. TearDown ends
 * the module before putting the default configuration back.
 */
#include "DataModuleTeste.h"

#include "config/AmbienteConfig.h"

#include <QFile>

namespace qarpa::teste {

void DataModuleTeste::SetUp() {
    ASSERT_TRUE(raiz.isValid());
    bancos = CriaBancosTeste(raiz.path());
    AmbienteConfig ambiente = AmbienteConfigPadrao();
    ambiente.pastaForcada = bancos.pasta;
    DefineAmbienteConfig(ambiente);
    dm = std::make_unique<TDM>(gravador, gravador);
}

void DataModuleTeste::TearDown() {
    dm.reset();
    DefineAmbienteConfig(AmbienteConfigPadrao());
}

void DataModuleTeste::acrescentaIni(const QStringList& linhas) const {
    QFile ini(bancos.pasta + "/MORV.INI");
    // Opened for append, so earlier settings stay first. The leading newline keeps the new lines
    // from joining an unterminated last line.
    ASSERT_TRUE(ini.open(QIODevice::Append | QIODevice::Text));
    ini.write(("\n" + linhas.join('\n') + "\n").toUtf8());
}

}  // namespace qarpa::teste
