#pragma once
// Fresh fixture databases with the payables of restos_a_pagar.sql, the
// configuration pointed at them and an attachment as the module's user.
#include "data/firebird/Conexao.h"
#include "fixtures/BancosTeste.h"

#include <QTemporaryDir>

namespace qarpa::teste {

class RestosAPagarTeste {
public:
    RestosAPagarTeste();
    ~RestosAPagarTeste();

    fb::Conexao& conexao();

    QTemporaryDir raiz;
    BancosTeste bancos;

private:
    fb::Conexao conexao_;
};

}  // namespace qarpa::teste
