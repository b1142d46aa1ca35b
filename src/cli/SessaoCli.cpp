#include "cli/SessaoCli.h"

#include "config/AmbienteConfig.h"

namespace qarpa::cli {

// Creating the data module does not connect, so the settings may follow it.
SessaoCli::SessaoCli(const QString& config) : dm(saida, saida) {
    AmbienteConfig ambiente = AmbienteConfigPadrao();
    ambiente.pastaForcada = config;
    DefineAmbienteConfig(ambiente);
    saida.reconecta = [this] {
        dm.Conexao.Close();
        dm.Conexao.Open();
    };
}

}  // namespace qarpa::cli
