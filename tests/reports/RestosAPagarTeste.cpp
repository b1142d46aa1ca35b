#include "RestosAPagarTeste.h"

#include "config/AmbienteConfig.h"
#include "data/BaseDados.h"

namespace qarpa::teste {

RestosAPagarTeste::RestosAPagarTeste() {
    bancos = CriaBancosTeste(raiz.path());
    CarregaRestosAPagar(bancos);
    AmbienteConfig ambiente = AmbienteConfigPadrao();
    ambiente.pastaForcada = bancos.pasta;
    DefineAmbienteConfig(ambiente);
}

RestosAPagarTeste::~RestosAPagarTeste() {
    if (conexao_.conectada()) conexao_.fecha();
    DefineAmbienteConfig(AmbienteConfigPadrao());
}

fb::Conexao& RestosAPagarTeste::conexao() {
    if (!conexao_.conectada()) conexao_.abre(OpcoesModulo(bancos.host));
    return conexao_;
}

}  // namespace qarpa::teste
