#pragma once
// A band report described as data: the page, its margins and the bands with
// their items. Every position and size is in millimetres; item positions are
// from the left margin and from the top of their band.
//
// Bands print in this order: the title once at the top of the first page;
// the page header at the top of every page (below the title on the first);
// for each record the group header when the group field changes, the detail,
// and the group footer after the last record of a run; the summary once
// after the last record; the page footer at the bottom of every page.
#include "common/Decimal.h"

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace qarpa::relatorio {

enum class Alinhamento { Esquerda, Centro, Direita };

enum class TipoItem {
    Rotulo,  // fixed text
    Dado,    // a field of the current record; amounts in "#,0.00;-#,0.00"
    Pagina,  // "page N of M": texto with %1 (page) and %2 (pages)
    Linha,   // a rule from (left, top) across its width, or down its height when the width is 0
    Caixa,   // a filled box without border
    Figura   // a picture scaled into its box
};

// A family by name; a family this machine lacks comes out as its metric
// twin (Times New Roman as Liberation Serif, Arial as Liberation Sans...).
struct Fonte {
    QString familia = QStringLiteral("Times New Roman");
    double pontos = 10;
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
    bool operator==(const Fonte&) const = default;
};

struct Item {
    TipoItem tipo = TipoItem::Rotulo;
    QString nome;
    // Texts: a width of 0 sizes the box to its text. Rules: a height of 0
    // is horizontal.
    QRectF mm;
    QString texto;  // Rotulo and Pagina
    QString campo;  // Dado
    // Dado: underlined on the records whose field of this name is not empty.
    QString campoSublinhado;
    Fonte fonte;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    // Text that does not fit its width is wrapped onto more lines (the band
    // grows when it may), otherwise cut. Amounts are never cut: one wider
    // than its box is drawn in a smaller size that fits.
    bool quebra = false;
    // Rotulo: the text is an amount (a total worked out by the layout).
    bool quantia = false;
    bool visivel = true;
    QColor cor = Qt::black;     // text, rule or fill
    double espessuraMm = 0.2;   // rules
    QImage figura;
};

struct Banda {
    double alturaMm = 0;
    bool cresce = false;  // detail and summary: grows with wrapped texts
    std::vector<Item> itens;
};

struct Layout {
    QPageSize::PageSizeId papel = QPageSize::A4;
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    QMarginsF margensMm;
    std::optional<Banda> titulo;
    std::optional<Banda> cabecalhoPagina;
    std::optional<Banda> cabecalhoGrupo;
    Banda detalhe;
    std::optional<Banda> rodapeGrupo;
    std::optional<Banda> rodapePagina;
    std::optional<Banda> resumo;
    // Placed under the last band of every page that the report continues on
    // the next one (a table's closing rule); its height is not reserved, so
    // it holds rules at its top only.
    std::optional<Banda> fechoPagina;
    // The group field: a new run starts whenever its value changes. A run
    // is kept on one page when it fits on one.
    QString campoGrupo;
    bool grupoJunto = true;
    // Printed in place of the details when there is no record.
    QString textoSemDados = QStringLiteral("Nenhum registro encontrado");
};

}  // namespace qarpa::relatorio
