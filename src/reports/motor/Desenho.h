#pragma once
// Draws the pages of a laid-out report. The one routine serves the preview,
// the printer and PDF: it scales millimetres to whatever device the painter
// paints on, whose origin must be the paper's top left corner.
#include "reports/motor/Documento.h"

#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace qarpa::relatorio {

void DesenhaPagina(QPainter& pintor, const Documento& documento, int indice);

// Every page in order on a device already set to the document's paper with
// no margins (a printer in full-page mode, a PDF writer); new pages are asked
// of the device between pages. Throws Abortado as soon as `cancelado`
// answers true, asked before each page.
void DesenhaDocumento(QPagedPaintDevice& dispositivo, const Documento& documento,
                      const std::function<bool()>& cancelado = {});

// Writes the document as PDF under that name. The file (GravacaoArquivo) appears
// only when it is complete and on disk: a failure leaves no file and no
// earlier file changed, and a symbolic link at the name is replaced, its
// target left alone. Throws ErroArquivo with the reason in Portuguese (also
// for an existing name that is not a regular file), and Abortado when
// `cancelado` answers true before the file is put in place (it is asked
// before each page, so a long report stops at once).
void GravaPdf(const Documento& documento, const QString& arquivo, const QString& titulo,
              const std::function<bool()>& cancelado = {});

}  // namespace qarpa::relatorio
