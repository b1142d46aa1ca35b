// Record 999, "999 - Indicador de Fim de Arquivo": closes the file with the
// number of its lines.
#include "export/formato/Layouts.h"
#include "export/registros/Registros.h"

namespace qarpa {

void Registro_999(SaidaRegistros& saida) {
    saida.andamento.CRIAR_ARQ(QString::fromUtf8("999 - Indicador de Fim de Arquivo"));
    saida.andamento.progressoLinhas(0, 1);
    saida.Arquivo.escreveRegistro(Layout999, {});
    saida.Sequencia = saida.Arquivo.linhas();
    saida.andamento.progressoLinhas(1, 1);
    saida.andamento.Fecha_arq(1);
}

}  // namespace qarpa
