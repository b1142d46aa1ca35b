#include "reports/motor/Desenho.h"

#include "common/Excecoes.h"
#include "common/GravacaoArquivo.h"
#include "reports/motor/Fontes.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <optional>
#include <utility>

namespace qarpa::relatorio {

void DesenhaPagina(QPainter& pintor, const Documento& documento, int indice) {
    const QPaintDevice* dispositivo = pintor.device();
    const double escalaX = dispositivo->logicalDpiX() / 25.4;
    const double escalaY = dispositivo->logicalDpiY() / 25.4;
    auto emPixels = [&](const QRectF& mm) {
        return QRectF(mm.left() * escalaX, mm.top() * escalaY, mm.width() * escalaX, mm.height() * escalaY);
    };

    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    // A page holds thousands of items in a handful of fonts and pens: the
    // painter's state changes only when they do, and texts are placed on
    // their baseline here rather than laid out by the painter.
    const Fonte* fonte = nullptr;
    std::optional<QFontMetricsF> metricas;
    std::optional<std::pair<QColor, double>> caneta;
    auto defineCaneta = [&](const QColor& cor, double espessura) {
        if (caneta && caneta->first == cor && caneta->second == espessura) return;
        QPen nova(cor);
        nova.setWidthF(espessura);
        nova.setCapStyle(Qt::FlatCap);
        pintor.setPen(nova);
        caneta.emplace(cor, espessura);
    };
    for (const ItemDesenhado& item : documento.paginas.at(size_t(indice)).itens) {
        const QRectF area = emPixels(item.mm);
        switch (item.tipo) {
        case TipoItem::Caixa:
            pintor.fillRect(area, item.cor);
            break;
        case TipoItem::Linha:
            defineCaneta(item.cor, item.espessuraMm * escalaX);
            pintor.drawLine(area.topLeft(), item.mm.width() > 0 ? area.topRight() : area.bottomLeft());
            break;
        case TipoItem::Figura:
            pintor.drawImage(area, item.figura);
            break;
        case TipoItem::Rotulo:
        case TipoItem::Dado:
        case TipoItem::Pagina: {
            if (!fonte || !(*fonte == item.fonte)) {
                pintor.setFont(FonteQt(item.fonte));
                metricas.emplace(pintor.font(), pintor.device());
                fonte = &item.fonte;
            }
            defineCaneta(item.cor, 0);
            // Amounts are sized at layout to fit their box; nothing is clipped here.
            double x = area.left();
            if (item.alinhamento != Alinhamento::Esquerda) {
                const double sobra = area.width() - metricas->horizontalAdvance(item.texto);
                x += item.alinhamento == Alinhamento::Centro ? sobra / 2 : sobra;
            }
            pintor.drawText(QPointF(x, area.top() + metricas->ascent()), item.texto);
            break;
        }
        }
    }
    pintor.restore();
}

void DesenhaDocumento(QPagedPaintDevice& dispositivo, const Documento& documento,
                      const std::function<bool()>& cancelado) {
    QPainter pintor(&dispositivo);
    for (size_t i = 0; i < documento.paginas.size(); ++i) {
        if (cancelado && cancelado()) throw Abortado();
        if (i > 0) dispositivo.newPage();
        DesenhaPagina(pintor, documento, int(i));
    }
    pintor.end();
}

void GravaPdf(const Documento& documento, const QString& arquivo, const QString& titulo,
              const std::function<bool()>& cancelado) {
    GravacaoArquivo gravacao(arquivo);
    {
        QPdfWriter pdf(&gravacao.dispositivo());
        pdf.setTitle(titulo);
        pdf.setCreator(QStringLiteral("QAR/PA"));
        pdf.setResolution(1200);
        pdf.setPageLayout(documento.pagina);
        pdf.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
        DesenhaDocumento(pdf, documento, cancelado);
    }
    gravacao.conclui(cancelado);
}

}  // namespace qarpa::relatorio
