#include "reports/janelas/ImpressaoRelatorio.h"

#include "reports/motor/Desenho.h"

#include <QPainter>
#include <QTransform>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace qarpa {
namespace {

// Within half a millimetre: printers report their papers in points.
bool MesmoTamanho(const QSizeF& a, const QSizeF& b)
{
    return std::abs(a.width() - b.width()) < 0.5 && std::abs(a.height() - b.height()) < 0.5;
}

QString DescricaoPagina(const QPageLayout& pagina)
{
    const QSizeF mm = pagina.fullRect(QPageLayout::Millimeter).size();
    return QString::fromUtf8("%1 %2, %3 × %4 mm")
        .arg(pagina.pageSize().name(),
             pagina.orientation() == QPageLayout::Landscape ? QStringLiteral("paisagem") : QStringLiteral("retrato"))
        .arg(qRound(mm.width()))
        .arg(qRound(mm.height()));
}

// Where the items of every page lie, in millimetres.
QRectF AreaOcupada(const relatorio::Documento& documento)
{
    QRectF ocupada;
    for (const relatorio::Pagina& pagina : documento.paginas)
        for (const relatorio::ItemDesenhado& item : pagina.itens) ocupada |= item.mm;
    return ocupada;
}

// Millimetres on the page to millimetres on the paper: as they are when the
// content lies inside the printable area; otherwise scaled down to fit it,
// centred across and kept as near its own place down the page as it fits.
QTransform Encaixe(const QRectF& ocupada, const QRectF& imprimivel)
{
    if (ocupada.isEmpty() || imprimivel.contains(ocupada)) return {};
    const double escala =
        std::min({1.0, imprimivel.width() / ocupada.width(), imprimivel.height() / ocupada.height()});
    const double dx = imprimivel.center().x() - escala * ocupada.center().x();
    const double topo = std::max(imprimivel.top(),
                                 std::min(escala * ocupada.top(), imprimivel.bottom() - escala * ocupada.height()));
    return QTransform(escala, 0, 0, escala, dx, topo - escala * ocupada.top());
}

}  // namespace

std::optional<QString> ImprimeDocumento(QPrinter& impressora, const relatorio::Documento& documento)
{
    // What the dialog left: the orientation chosen and the printer's unprintable margins.
    QPageLayout escolhida = impressora.pageLayout();
    escolhida.setUnits(QPageLayout::Millimeter);
    const QMarginsF minimas = escolhida.minimumMargins();
    QPageLayout papel = documento.pagina;
    papel.setOrientation(escolhida.orientation());
    impressora.setFullPage(true);
    impressora.setPageLayout(papel);
    impressora.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
    const QSizeF pedida = papel.fullRect(QPageLayout::Millimeter).size();
    const QSizeF aceita = impressora.pageLayout().fullRect(QPageLayout::Millimeter).size();
    if (!MesmoTamanho(pedida, aceita))
        return QString::fromUtf8("A impressora \"%1\" não imprime a página deste relatório (%2).\r"
                                 "Nada foi impresso: escolha outra impressora.")
            .arg(impressora.printerName().isEmpty() ? impressora.outputFileName() : impressora.printerName(),
                 DescricaoPagina(documento.pagina));

    const int ultima = int(documento.paginas.size()) - 1;
    int de = 0;
    int ate = ultima;
    if (impressora.printRange() == QPrinter::PageRange && impressora.fromPage() > 0) {
        de = std::clamp(impressora.fromPage() - 1, 0, ultima);
        ate = std::clamp(impressora.toPage() - 1, de, ultima);
    }
    const QTransform emMm = Encaixe(AreaOcupada(documento), QRectF(QPointF(), aceita).marginsRemoved(minimas));
    const double pixelsX = impressora.logicalDpiX() / 25.4;
    const double pixelsY = impressora.logicalDpiY() / 25.4;
    // The drawing works in device pixels.
    const QTransform encaixe =
        QTransform::fromScale(1 / pixelsX, 1 / pixelsY) * emMm * QTransform::fromScale(pixelsX, pixelsY);
    QPainter pintor(&impressora);
    for (int indice = de; indice <= ate; ++indice) {
        if (indice > de) impressora.newPage();
        pintor.setWorldTransform(encaixe);
        relatorio::DesenhaPagina(pintor, documento, indice);
    }
    pintor.end();
    return std::nullopt;
}

}  // namespace qarpa
