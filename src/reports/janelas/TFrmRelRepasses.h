#pragma once
// "REPASSES PELA PREFEITURA": the transfers report for the annex window's period; the entity choice decides its heading.
#include "reports/janelas/JanelaRelatorioEntidade.h"

namespace qarpa {

class TFrmRelRepasses : public JanelaRelatorioEntidade {
    Q_OBJECT
public:
    TFrmRelRepasses(ServicosRelatorio servicos, relatorio::EscolhaEntidade escolha, QWidget* parent = nullptr);
};

}  // namespace qarpa
