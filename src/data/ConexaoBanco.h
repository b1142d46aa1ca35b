#pragma once
// A named database connection whose target is composed by its pre-connect
// step just before every connect, so a change of MORV.INI between two
// connects takes effect.
#include "data/firebird/Conexao.h"

#include <functional>

namespace qarpa {

class ConexaoBanco {
public:
    // Runs before each connect; returns where and how to attach, or throws to
    // leave the connection closed.
    using PassoPreConexao = std::function<fb::OpcoesConexao()>;

    explicit ConexaoBanco(PassoPreConexao preConexao);

    void Open();
    void Close();
    bool Connected() const noexcept { return conexao_.conectada(); }

    // The attachment; throws ErroDataset when the connection is closed.
    fb::Conexao& anexo();

private:
    PassoPreConexao preConexao_;
    fb::Conexao conexao_;
};

}  // namespace qarpa
