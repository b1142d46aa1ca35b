#pragma once
// Printing a laid-out report: always on the report's own paper and
// orientation, whatever the printer was set to (a landscape report printed
// "portrait" would lose its right-hand columns), and never cut: a printer
// that cannot take that page is refused with a message.
#include "reports/motor/Documento.h"

#include <QString>
#include <optional>

class QPrinter;

namespace qarpa {

// Prints the pages the printer's range asks for (every page when none).
// Nothing, or the message that nothing was printed and why.
std::optional<QString> ImprimeDocumento(QPrinter& impressora, const relatorio::Documento& documento);

}  // namespace qarpa
