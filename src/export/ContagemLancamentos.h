#pragma once
// The count of the entries for the progress bar, on an attachment and a
// thread of their own, so that the run keeps asking whether the user
// cancelled (and the window keeps answering) while the engine counts.
namespace qarpa {

class ExportacaoEvarda;

// SqlContagemLancamentos of the run's filter. A cancel interrupts the count
// and ends the run as at any other point (Abortado).
int ContaLancamentos(ExportacaoEvarda& run);

}  // namespace qarpa
