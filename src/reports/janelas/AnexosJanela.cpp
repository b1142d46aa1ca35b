#include "reports/janelas/AnexosJanela.h"

#include "reports/janelas/TFrmRREO07.h"

namespace qarpa {
namespace {

std::unique_ptr<JanelaRelatorio> CriaRREO07(TFrmAnexos&, ServicosRelatorio servicos) {
    return std::make_unique<TFrmRREO07>(servicos);
}

}  // namespace

const std::array<AnexoJanela, 3>& AnexosJanela() {
    static const std::array<AnexoJanela, 3> anexos = {{
        {"Mapa Demonstrativo das Leis e Decretos Referentes aos Créditos Adicionais", nullptr},
        {"Demonstrativo das Transferências Financeiras Repassadas pela Prefeitura", nullptr},
        {"Demonstrativo dos Restos a Pagar por Poder e Órgão", &CriaRREO07},
    }};
    return anexos;
}

}  // namespace qarpa
