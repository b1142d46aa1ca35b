/*
 * Shows a report document's pages as one vertical strip in a scroll area. All geometry comes from
 * the page size in millimetres, the zoom and the screen's logical DPI through tamanhoPagina and
 * passo. The scroll bar ranges, the current page and the painting all use those two values.
 * paintEvent draws only the pages in view, taking each image from a QCache keyed by page index and
 * bounded by cost. On a miss it renders the page with DesenhaPagina. A zoom change empties the
 * cache, resizes the bars and scrolls back to the page that was current.
 */
#include "reports/janelas/VistaPaginas.h"

#include "reports/motor/Desenho.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace qarpa {
namespace {

constexpr int Margem = 12;  // around the pages
constexpr int Intervalo = 12;  // between two pages
// The drawn pages kept, in kB: some twenty landscape A4 pages at the usual zooms.
constexpr int LimiteCacheKb = 64 * 1024;
constexpr double ZoomMinimo = 0.1;
constexpr double ZoomMaximo = 4;

}  // namespace

VistaPaginas::VistaPaginas(const relatorio::Documento& documento, QWidget* parent)
    : QAbstractScrollArea(parent), documento_(documento), paginas_(LimiteCacheKb)
{
    setObjectName(QStringLiteral("VistaPaginas"));
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

QSize VistaPaginas::tamanhoPagina() const
{
    const QSizeF mm = documento_.pagina.fullRect(QPageLayout::Millimeter).size();
    // Example: at zoom 1 and 96 dpi, a 297 mm landscape A4 width gives 297 × 96 / 25.4 ≈ 1122.5,
    // rounded to 1123 px.
    const double pixelsPorMm = zoom_ * logicalDpiX() / 25.4;
    return QSize(qRound(mm.width() * pixelsPorMm), qRound(mm.height() * pixelsPorMm));
}

int VistaPaginas::passo() const
{
    return tamanhoPagina().height() + Intervalo;
}

int VistaPaginas::esquerdaPagina() const
{
    const int largura = tamanhoPagina().width();
    // Centres the page when the view is wider than it, otherwise keeps Margem; a view of 1400 px
    // and a page of 1123 px put the left edge at 138, less the horizontal scroll.
    return std::max(Margem, (viewport()->width() - largura) / 2) - horizontalScrollBar()->value();
}

void VistaPaginas::atualizaBarras()
{
    const QSize pagina = tamanhoPagina();
    const int paginas = int(documento_.paginas.size());
    // Example: 3 pages 794 px high give 24 + 2382 + 2 × 12 = 2430 px of content; the bar's range
    // is that minus the view height, or 0.
    const int altura = 2 * Margem + paginas * pagina.height() + std::max(0, paginas - 1) * Intervalo;
    const int largura = 2 * Margem + pagina.width();
    verticalScrollBar()->setRange(0, std::max(0, altura - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setRange(0, std::max(0, largura - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void VistaPaginas::defineZoom(double zoom)
{
    zoom = std::clamp(zoom, ZoomMinimo, ZoomMaximo);
    // Any explicit zoom leaves fit-width mode, even when the value is unchanged; ajustaLargura
    // sets the flag again after its call.
    larguraPagina_ = false;
    if (std::abs(zoom - zoom_) < 1e-9) return;
    // The page is saved before the bars change, so the view returns to that page's top at the new
    // scale.
    const int pagina = atual_;
    zoom_ = zoom;
    paginas_.clear();
    atualizaBarras();
    mostraPagina(pagina);
    viewport()->update();
    emit zoomMudou(zoom_);
}

void VistaPaginas::ajustaLargura()
{
    const double larguraMm = documento_.pagina.fullRect(QPageLayout::Millimeter).width();
    const double disponivel = viewport()->width() - 2 * Margem;
    // The zoom is chosen so that the page's pixel width equals the view width less both margins. A
    // zero width on either side leaves the zoom as it was.
    if (larguraMm > 0 && disponivel > 0) defineZoom(disponivel / (larguraMm * logicalDpiX() / 25.4));
    larguraPagina_ = true;
}

void VistaPaginas::mostraPagina(int indice)
{
    if (documento_.paginas.empty()) return;
    indice = std::clamp(indice, 0, int(documento_.paginas.size()) - 1);
    // While this is set, scrollContentsBy's tracking does nothing, so the page picked here is not
    // replaced by the middle-of-view guess.
    rolandoParaPagina_ = true;
    verticalScrollBar()->setValue(indice * passo());
    horizontalScrollBar()->setValue(0);
    rolandoParaPagina_ = false;
    if (indice != atual_) {
        atual_ = indice;
        emit paginaMudou(atual_);
    }
}

// Scrolled by hand: the page is the one across the middle of the view.
void VistaPaginas::acompanhaRolagem()
{
    if (rolandoParaPagina_ || documento_.paginas.empty()) return;
    // Example: scroll at 900, view 600 high, passo 806: meio = 900 + 300 − 12 = 1188, and 1188 /
    // 806 gives page 1.
    const int meio = verticalScrollBar()->value() + viewport()->height() / 2 - Margem;
    const int indice = std::clamp(meio / passo(), 0, int(documento_.paginas.size()) - 1);
    if (indice != atual_) {
        atual_ = indice;
        emit paginaMudou(atual_);
    }
}

// dx and dy are ignored because paintEvent reads the bar values directly, so a repaint is enough.
void VistaPaginas::scrollContentsBy(int, int)
{
    acompanhaRolagem();
    viewport()->update();
}

void VistaPaginas::resizeEvent(QResizeEvent* evento)
{
    QAbstractScrollArea::resizeEvent(evento);
    // In fit-width mode the zoom is recomputed first, so the bars are sized with the new page
    // size.
    if (larguraPagina_) ajustaLargura();
    atualizaBarras();
}

void VistaPaginas::keyPressEvent(QKeyEvent* evento)
{
    switch (evento->key()) {
    case Qt::Key_PageDown: mostraPagina(atual_ + 1); return;
    case Qt::Key_PageUp: mostraPagina(atual_ - 1); return;
    case Qt::Key_Home: mostraPagina(0); return;
    case Qt::Key_End: mostraPagina(int(documento_.paginas.size()) - 1); return;
    default: QAbstractScrollArea::keyPressEvent(evento);
    }
}

const QImage* VistaPaginas::imagem(int indice)
{
    if (const QImage* pronta = paginas_.object(indice)) return pronta;
    const double escala = devicePixelRatioF();
    const QSize tamanho = tamanhoPagina();
    // Sized in device pixels; the pixel ratio set next makes it paint at tamanhoPagina's logical
    // size on high-DPI screens.
    auto* imagem = new QImage(QSize(qRound(tamanho.width() * escala), qRound(tamanho.height() * escala)),
                              QImage::Format_RGB32);
    imagem->setDevicePixelRatio(escala);
    // The drawing routine reads the millimetre scale from the device's resolution.
    const double pontosPorMetro = zoom_ * logicalDpiX() / 0.0254 * escala;
    imagem->setDotsPerMeterX(qRound(pontosPorMetro));
    imagem->setDotsPerMeterY(qRound(pontosPorMetro));
    imagem->fill(Qt::white);
    {
        QPainter pintor(imagem);
        pintor.setRenderHint(QPainter::TextAntialiasing);
        relatorio::DesenhaPagina(pintor, documento_, indice);
    }
    desenhos_.push_back(indice);
    // The cost is in kB, with at least 1, to match LimiteCacheKb.
    const int custo = int(std::max<qsizetype>(1, imagem->sizeInBytes() / 1024));
    // At a large zoom the pages in view must still fit.
    if (3 * custo > paginas_.maxCost()) paginas_.setMaxCost(3 * custo);
    paginas_.insert(indice, imagem, custo);
    // Read back from the cache, which owns the image after insert.
    return paginas_.object(indice);
}

void VistaPaginas::paintEvent(QPaintEvent*)
{
    QPainter pintor(viewport());
    pintor.fillRect(viewport()->rect(), palette().color(QPalette::Dark));
    if (documento_.paginas.empty()) return;
    const QSize pagina = tamanhoPagina();
    const int topoVista = verticalScrollBar()->value();
    // The first page whose band reaches the view's top: a scroll at 900 with passo 806 gives (900
    // − 12) / 806 = 1.
    const int primeira = std::max(0, (topoVista - Margem) / passo());
    const int esquerda = esquerdaPagina();
    for (int indice = primeira; indice < int(documento_.paginas.size()); ++indice) {
        const int topo = Margem + indice * passo() - topoVista;
        // Pages lie in order, so the first one starting below the view ends the loop.
        if (topo >= viewport()->height()) break;
        const QRect area(QPoint(esquerda, topo), pagina);
        // A shadow offset by 3 px is filled first, and the page image covers all of it but its
        // right and bottom edges.
        pintor.fillRect(area.translated(3, 3), palette().color(QPalette::Shadow));
        if (const QImage* desenho = imagem(indice)) pintor.drawImage(area.topLeft(), *desenho);
    }
}

}  // namespace qarpa
