#pragma once
// The post-error handler's consultations over the real host database: each
// throw-away connection is its own attachment, each query a read
// transaction, both released when the connection object is destroyed.
#include "data/firebird/OpcoesConexao.h"
#include "errors/ConsultasErro.h"

namespace qarpa {

// Attaches with these options; throws the layer's error when it cannot.
std::unique_ptr<ConexaoDescartavel> AbreConexaoDescartavel(const fb::OpcoesConexao& opcoes);

// The host database of the configured year, Retorna_Caminho("B") + "MORV" +
// year + ".FDB", with the module's credentials and the "DLL" client library.
class ConsultasErroBanco : public ConsultasErro {
public:
    std::unique_ptr<ConexaoDescartavel> AbreConexaoDescartavel() override;
};

}  // namespace qarpa
