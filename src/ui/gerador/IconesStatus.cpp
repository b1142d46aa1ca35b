#include "ui/gerador/IconesStatus.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qarpa {

QIcon DesenhaIconeStatus(ImagemStatus imagem) {
    constexpr int lado = 16;
    QPixmap pixmap(lado, lado);
    pixmap.fill(Qt::transparent);
    QPainter pintor(&pixmap);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QRectF circulo(1.5, 1.5, lado - 3, lado - 3);
    switch (imagem) {
    case ImagemStatus::Preenchendo:
        pintor.setPen(QPen(QColor(30, 90, 200), 1.5));
        pintor.setBrush(QColor(170, 200, 250));
        pintor.drawEllipse(circulo);
        pintor.setBrush(QColor(30, 90, 200));
        pintor.drawEllipse(QPointF(lado / 2.0, lado / 2.0), 2.5, 2.5);
        break;
    case ImagemStatus::Sucesso: {
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(QColor(40, 150, 60));
        pintor.drawEllipse(circulo);
        QPainterPath visto;
        visto.moveTo(4.5, 8.5);
        visto.lineTo(7, 11);
        visto.lineTo(11.5, 5);
        pintor.setPen(QPen(Qt::white, 2));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawPath(visto);
        break;
    }
    case ImagemStatus::Erro:
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(QColor(200, 40, 40));
        pintor.drawEllipse(circulo);
        pintor.setPen(QPen(Qt::white, 2));
        pintor.drawLine(QPointF(5, 5), QPointF(11, 11));
        pintor.drawLine(QPointF(11, 5), QPointF(5, 11));
        break;
    case ImagemStatus::Vazio:
        pintor.setPen(QPen(QColor(130, 130, 130), 2));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawEllipse(circulo);
        break;
    }
    pintor.end();
    return QIcon(pixmap);
}

}  // namespace qarpa
