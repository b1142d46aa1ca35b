#include "export/execucao/PreChecagens.h"

#include "export/execucao/LeituraPreChecagens.h"
#include "export/formato/PeriodosReferencia.h"
#include "export/registros/ObservadorExportacao.h"

namespace qarpa {

bool PreChecagens(TDM& dm, ObservadorExportacao& observador, const QString& itemReferencia) {
    const std::vector<FalhaPreChecagem> falhas =
        LeituraPreChecagens::Le(dm, {CodigoReferencia(itemReferencia)}).falhas(itemReferencia);
    for (const FalhaPreChecagem& falha : falhas) {
        observador.linhaMemo(falha.mensagem);
        observador.linhaMemo(QString());
    }
    return falhas.empty();
}

}  // namespace qarpa
