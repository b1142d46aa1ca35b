#pragma once
// What the record writers change: the file, its line and accounting
// sequences, and the run's progress (status rows, memo, bars).
#include "export/arquivo/ArquivoExportacao.h"
#include "export/registros/AndamentoExportacao.h"

namespace qarpa {

struct SaidaRegistros {
    ArquivoExportacao& Arquivo;
    AndamentoExportacao& andamento;
    int Sequencia = 0;             // line sequence number of the file
    qint64 SequenciaContabil = 0;  // continues the number stored for the period before
};

}  // namespace qarpa
