#pragma once
// Fonts of the reports: the family asked for when this machine has it,
// otherwise its metric twin from the Liberation fonts, otherwise DejaVu.
// Text is measured without hinting so that the screen, the printer and PDF
// lay out the same lines.
#include "reports/motor/Layout.h"

#include <QFont>

namespace qarpa::relatorio {

QString FamiliaDisponivel(const QString& pedida);
QFont FonteQt(const Fonte& fonte);
double LarguraTextoMm(const Fonte& fonte, const QString& texto);
double AlturaLinhaMm(const Fonte& fonte);

}  // namespace qarpa::relatorio
