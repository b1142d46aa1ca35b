#pragma once
// A laid-out report: every page as the list of items drawn on it, with
// their text resolved and their place in millimetres from the top left
// corner of the paper. The screen, the printer, PDF and the tests all read
// this one list.
#include "reports/motor/Dados.h"
#include "reports/motor/Layout.h"

#include <QPageLayout>
#include <functional>
#include <vector>

namespace qarpa::relatorio {

struct ItemDesenhado {
    TipoItem tipo = TipoItem::Rotulo;
    QString nome;
    QRectF mm;
    QString texto;  // one line
    Fonte fonte;    // the family as asked for; FamiliaDisponivel gives the one drawn
    Alinhamento alinhamento = Alinhamento::Esquerda;
    QColor cor = Qt::black;
    double espessuraMm = 0;
    QImage figura;
};

struct Pagina {
    std::vector<ItemDesenhado> itens;
};

struct Documento {
    QPageLayout pagina;  // paper, orientation; margins are already in the item places
    std::vector<Pagina> paginas;

    // Every drawn item named so, page by page.
    std::vector<ItemDesenhado> itens(const QString& nome) const;
};

// Told the number of pages laid out so far, after each page; it may throw to
// stop the layout.
using AndamentoPaginas = std::function<void(int paginas)>;

// Lays the records out in two passes: pages first, then "page N of M".
Documento MontaDocumento(const Layout& layout, const Dados& dados, const AndamentoPaginas& andamento = {});

}  // namespace qarpa::relatorio
