#pragma once
// "Leis e Decretos": the map of laws and decrees for the annex window's period and entity choice.
#include "reports/janelas/JanelaRelatorioEntidade.h"

namespace qarpa {

class TFrmRelMapaLeisDecretos : public JanelaRelatorioEntidade {
    Q_OBJECT
public:
    TFrmRelMapaLeisDecretos(ServicosRelatorio servicos, relatorio::EscolhaEntidade escolha, QWidget* parent = nullptr);
};

}  // namespace qarpa
