/*
 * Paints each status icon into a transparent 16×16 pixmap. DesenhaFolha draws the sheet, then each
 * status adds its own mark: a pencil stroke, a coloured badge from DesenhaSelo carrying a white
 * check or cross, or a dash on a grey sheet without lines. Most coordinates sit on .5, so the
 * one-pixel antialiased lines fall on pixel centres.
 */
#include "ui/gerador/IconesStatus.h"

#include "ui/AparenciaAplicacao.h"

#include <QPainter>
#include <QPixmap>

namespace qarpa {
namespace {

// The sheet: 11 wide, 14 high, its top right corner folded.
void DesenhaFolha(QPainter& pintor, const QColor& papel, bool linhas) {
    pintor.setPen(QPen(QColor(90, 90, 90), 1));
    pintor.setBrush(papel);
    // The sheet spans x 2.5 to 13.5 and y 1.5 to 15.5, inside the 16-pixel square.
    DesenhaFolhaDobrada(pintor, QRectF(2.5, 1.5, 11, 14), 4);
    if (!linhas) return;
    pintor.setPen(QPen(QColor(160, 160, 160), 1));
    // Three grey lines, two pixels apart, suggest the writing on the sheet.
    for (const double y : {7.5, 9.5, 11.5}) pintor.drawLine(QPointF(4.5, y), QPointF(11.5, y));
}

// The mark sits on the sheet's lower right part, on a round badge.
void DesenhaSelo(QPainter& pintor, const QColor& cor) {
    pintor.setPen(QPen(Qt::white, 1));
    pintor.setBrush(cor);
    // The 8-pixel badge spans 7.5 to 15.5 on both axes and covers the sheet's lower right corner,
    // so it is drawn after the sheet.
    pintor.drawEllipse(QRectF(7.5, 8.5, 8, 8));
}

}  // namespace

QIcon DesenhaIconeStatus(ImagemStatus imagem) {
    constexpr int lado = 16;
    QPixmap pixmap(lado, lado);
    pixmap.fill(Qt::transparent);
    QPainter pintor(&pixmap);
    pintor.setRenderHint(QPainter::Antialiasing);
    switch (imagem) {
    case ImagemStatus::Preenchendo:
        DesenhaFolha(pintor, QColor(255, 250, 215), true);
        pintor.setPen(QPen(QColor(30, 90, 200), 2.5, Qt::SolidLine, Qt::RoundCap));
        pintor.drawLine(QPointF(8, 14), QPointF(15, 7));
        break;
    case ImagemStatus::Sucesso:
        DesenhaFolha(pintor, Qt::white, true);
        DesenhaSelo(pintor, QColor(40, 150, 60));
        pintor.setPen(QPen(Qt::white, 1.6));
        // The check's three points stay inside the badge, which spans 7.5 to 15.5.
        pintor.drawPolyline(QPolygonF({QPointF(9.5, 12.5), QPointF(11, 14), QPointF(13.7, 10.8)}));
        break;
    case ImagemStatus::Erro:
        DesenhaFolha(pintor, Qt::white, true);
        DesenhaSelo(pintor, QColor(200, 40, 40));
        pintor.setPen(QPen(Qt::white, 1.6));
        pintor.drawLine(QPointF(9.8, 10.8), QPointF(13.2, 14.2));
        pintor.drawLine(QPointF(13.2, 10.8), QPointF(9.8, 14.2));
        break;
    case ImagemStatus::Vazio:
        DesenhaFolha(pintor, QColor(235, 235, 235), false);
        pintor.setPen(QPen(QColor(120, 120, 120), 2));
        pintor.drawLine(QPointF(5.5, 10.5), QPointF(10.5, 10.5));
        break;
    }
    // The painter is ended before the pixmap is given to QIcon.
    pintor.end();
    return QIcon(pixmap);
}

}  // namespace qarpa
