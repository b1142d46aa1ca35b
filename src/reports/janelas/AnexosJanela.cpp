/*
 * Lists the three annexes in menu order, each with its text and the factory of its report window.
 * The laws map and the transfers factories copy the annex window's entity choice into the new
 * window. Annex 7 takes no choice. The table is built once, on first call.
 */
#include "reports/janelas/AnexosJanela.h"

#include "reports/janelas/TFrmAnexos.h"
#include "reports/janelas/TFrmRREO07.h"
#include "reports/janelas/TFrmRelMapaLeisDecretos.h"
#include "reports/janelas/TFrmRelRepasses.h"

namespace qarpa {
namespace {

// Reads the radio index and the company text as they stand when the report window is created.
relatorio::EscolhaEntidade EscolhaDe(const TFrmAnexos& anexos) {
    return {anexos.RgEntidadeIndice(), anexos.EdtEmpresaTexto()};
}

std::unique_ptr<JanelaRelatorio> CriaMapaLeisDecretos(TFrmAnexos& anexos, ServicosRelatorio servicos) {
    return std::make_unique<TFrmRelMapaLeisDecretos>(servicos, EscolhaDe(anexos));
}

std::unique_ptr<JanelaRelatorio> CriaRepasses(TFrmAnexos& anexos, ServicosRelatorio servicos) {
    return std::make_unique<TFrmRelRepasses>(servicos, EscolhaDe(anexos));
}

// The annex window parameter is unnamed because annex 7 has no entity choice.
std::unique_ptr<JanelaRelatorio> CriaRREO07(TFrmAnexos&, ServicosRelatorio servicos) {
    return std::make_unique<TFrmRREO07>(servicos);
}

}  // namespace

const std::array<AnexoJanela, 3>& AnexosJanela() {
    static const std::array<AnexoJanela, 3> anexos = {{
        {"Mapa Demonstrativo das Leis e Decretos Referentes aos Créditos Adicionais", &CriaMapaLeisDecretos},
        {"Demonstrativo das Transferências Financeiras Repassadas pela Prefeitura", &CriaRepasses},
        {"Demonstrativo dos Restos a Pagar por Poder e Órgão", &CriaRREO07},
    }};
    return anexos;
}

}  // namespace qarpa
