#pragma once
// The run's own file, checked once it is in place. A problem found there is
// a fault of the writer: it goes to the memo and marks the run in error.
#include <QString>

namespace qarpa {

class ExportacaoEvarda;

// Memo lines of the problems start with this text.
inline constexpr char PrefixoProblemaArquivoGerado[] = "Problema no arquivo gerado: ";

void VerificaArquivoGerado(ExportacaoEvarda& run, const QString& caminho);

}  // namespace qarpa
