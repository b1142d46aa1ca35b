#pragma once
// Builders of the items the report layouts are made of, so that every
// layout states only its texts, places and sizes.
#include "reports/motor/Layout.h"

namespace qarpa::relatorio {

// The hairline of the layouts' tables and heading frames.
inline constexpr double EspessuraRegra = 0.26;

Fonte Times(double pontos, bool negrito = false);

// A fixed text; a width of 0 sizes the box to the text.
Item Rotulo(const QString& nome, const QString& texto, QRectF mm, const Fonte& fonte,
            Alinhamento alinhamento = Alinhamento::Esquerda);

// A field of the current record.
Item Campo(const QString& campo, QRectF mm, const Fonte& fonte, Alinhamento alinhamento);

// A horizontal rule when the height is 0, a vertical one when the width is 0.
Item Regra(double esquerda, double topo, double largura, double altura, double espessura = EspessuraRegra);

}  // namespace qarpa::relatorio
