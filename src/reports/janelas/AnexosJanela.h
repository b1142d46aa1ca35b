#pragma once
// The annex list of the annex window: each item's text and the report
// window it opens.
#include "reports/janelas/JanelaRelatorio.h"
#include "reports/janelas/ServicosRelatorio.h"

#include <array>
#include <memory>

namespace qarpa {

class TFrmAnexos;

// The report window for one print; the annex window that launched it gives
// the entity choice to the reports that read it.
using FabricaRelatorio = std::unique_ptr<JanelaRelatorio> (*)(TFrmAnexos& anexos, ServicosRelatorio servicos);

struct AnexoJanela {
    const char* texto;
    FabricaRelatorio fabrica;
};

const std::array<AnexoJanela, 3>& AnexosJanela();

}  // namespace qarpa
