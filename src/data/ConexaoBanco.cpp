#include "data/ConexaoBanco.h"

#include "common/Excecoes.h"

namespace qarpa {

ConexaoBanco::ConexaoBanco(PassoPreConexao preConexao) : preConexao_(std::move(preConexao)) {}

void ConexaoBanco::Open() {
    if (Connected()) return;
    conexao_.abre(preConexao_());
}

void ConexaoBanco::Close() {
    if (Connected()) conexao_.fecha();
}

fb::Conexao& ConexaoBanco::anexo() {
    if (!Connected()) throw ErroDataset(QStringLiteral("Connection is closed"));
    return conexao_;
}

}  // namespace qarpa
