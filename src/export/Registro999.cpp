// Record 999, "999 - Indicador de Fim de Arquivo": closes the file with the
// number of its lines.
#include "export/ExportacaoEvarda.h"
#include "export/Layouts.h"

namespace qarpa {

void Registro_999(ExportacaoEvarda& run) {
    run.CRIAR_ARQ(QString::fromUtf8("999 - Indicador de Fim de Arquivo"));
    run.observador.progressoLinhas(0, 1);
    run.Arquivo->escreveRegistro(Layout999, {});
    run.Sequencia = run.Arquivo->linhas();
    run.observador.progressoLinhas(1, 1);
    run.Fecha_arq(1);
}

}  // namespace qarpa
