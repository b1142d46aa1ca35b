#pragma once
// Printing a laid-out report on the report's own paper, in the orientation
// chosen in the print dialog, and never cut: a page turned from the
// report's orientation is scaled down to fit (a landscape report printed
// "portrait" keeps its right-hand columns), and so is a page whose content
// would reach into the printer's unprintable margins. A printer that cannot
// take that paper is refused with a message.
#include "reports/motor/Documento.h"

#include <QString>
#include <optional>

class QPrinter;

namespace qarpa {

// Prints the pages the printer's range asks for (every page when none).
// Nothing, or the message that nothing was printed and why.
std::optional<QString> ImprimeDocumento(QPrinter& impressora, const relatorio::Documento& documento);

}  // namespace qarpa
