#include "reports/motor/Desenho.h"

#include "common/GravacaoArquivo.h"
#include "reports/motor/Fontes.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace qarpa::relatorio {
namespace {

Qt::Alignment Alinha(Alinhamento alinhamento) {
    switch (alinhamento) {
    case Alinhamento::Esquerda: return Qt::AlignLeft;
    case Alinhamento::Centro: return Qt::AlignHCenter;
    case Alinhamento::Direita: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

}  // namespace

void DesenhaPagina(QPainter& pintor, const Documento& documento, int indice) {
    const QPaintDevice* dispositivo = pintor.device();
    const double escalaX = dispositivo->logicalDpiX() / 25.4;
    const double escalaY = dispositivo->logicalDpiY() / 25.4;
    auto emPixels = [&](const QRectF& mm) {
        return QRectF(mm.left() * escalaX, mm.top() * escalaY, mm.width() * escalaX, mm.height() * escalaY);
    };

    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    for (const ItemDesenhado& item : documento.paginas.at(size_t(indice)).itens) {
        const QRectF area = emPixels(item.mm);
        switch (item.tipo) {
        case TipoItem::Caixa:
            pintor.fillRect(area, item.cor);
            break;
        case TipoItem::Linha: {
            QPen caneta(item.cor);
            caneta.setWidthF(item.espessuraMm * escalaX);
            caneta.setCapStyle(Qt::FlatCap);
            pintor.setPen(caneta);
            pintor.drawLine(area.topLeft(), item.mm.width() > 0 ? area.topRight() : area.bottomLeft());
            break;
        }
        case TipoItem::Figura:
            pintor.drawImage(area, item.figura);
            break;
        case TipoItem::Rotulo:
        case TipoItem::Dado:
        case TipoItem::Pagina:
            pintor.setFont(FonteQt(item.fonte));
            pintor.setPen(item.cor);
            // Amounts are laid out to fit their box; rounding of the
            // device's metrics must not clip a last pixel of them.
            pintor.drawText(area, int(Alinha(item.alinhamento) | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine),
                            item.texto);
            break;
        }
    }
    pintor.restore();
}

void DesenhaDocumento(QPagedPaintDevice& dispositivo, const Documento& documento) {
    QPainter pintor(&dispositivo);
    for (size_t i = 0; i < documento.paginas.size(); ++i) {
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
        DesenhaDocumento(pdf, documento);
    }
    gravacao.conclui(cancelado);
}

}  // namespace qarpa::relatorio
