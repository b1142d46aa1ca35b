#pragma once
// Renders one record of the export file from its layout table.
#include "export/formato/LayoutRegistro.h"

namespace qarpa {

// The record's 1200 characters for line number `linha` of the file. Each
// field goes through FormataCampo with its kind and width; fixed texts and
// values written as stored go in unchanged. Raises ErroLayout, naming the
// record, the field and the line, when the table is not contiguous from
// position 1 to a closing "*" at 1200, when a named value is missing, or
// when a field comes out wider or narrower than its width. FormataCampo's
// conversion errors pass through unchanged.
QString MontaRegistro(const LayoutRegistro& layout, const ValoresRegistro& valores, int linha);

// One field's text: through FormataCampo with the field's kind and width,
// unchanged for fixed texts and values written as stored.
QString RenderizaCampo(TipoCampoLayout tipo, const QString& texto, int tamanho);

}  // namespace qarpa
