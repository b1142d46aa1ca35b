#pragma once
// The run's own file, checked while it is written and finished once it is in
// place. A problem of form found there is a fault of the writer; a balance
// difference is one of the journal. Both go to the memo and mark the run in
// error.
#include "export/registros/AndamentoExportacao.h"
#include "export/verificacao/VerificacaoSimultanea.h"

namespace qarpa {

// Memo lines of the problems start with this text.
inline constexpr char PrefixoProblemaArquivoGerado[] = "Problema no arquivo gerado: ";

// A writer fault tends to repeat on every line; past this many the memo
// gets a count instead (the check keeps this many).
inline constexpr qint64 ProblemasNoMemo = 50;

// The memo lines of a finished check.
void VerificaArquivoGerado(AndamentoExportacao& andamento, const VerificacaoSimultanea::Resultado& resultado);

}  // namespace qarpa
