#include "ui/AparenciaAplicacao.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qarpa {
namespace {

QPixmap DesenhaIcone(int lado) {
    QPixmap pixmap(lado, lado);
    pixmap.fill(Qt::transparent);
    QPainter pintor(&pixmap);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.scale(lado / 64.0, lado / 64.0);
    pintor.setPen(QPen(QColor(31, 59, 92), 2.5));
    pintor.setBrush(Qt::white);
    DesenhaFolhaDobrada(pintor, QRectF(10, 3, 46, 58), 14);
    pintor.setPen(QPen(QColor(160, 170, 185), 2));
    for (const int y : {24, 30, 36}) pintor.drawLine(16, y, 50, y);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(79, 127, 174));
    pintor.drawRoundedRect(QRectF(4, 40, 56, 20), 4, 4);
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPixelSize(15);
    fonte.setBold(true);
    pintor.setFont(fonte);
    pintor.setPen(Qt::white);
    pintor.drawText(QRectF(4, 40, 56, 20), Qt::AlignCenter, QStringLiteral("QAR"));
    return pixmap;
}

// The highlight of the focused edit the user types in: a pale yellow. Lists
// and grids show focus on their current cell instead: a whole yellow view
// would paint the empty area under a grid's rows and the run's status list;
// a read-only edit or memo is not typed in.
const char* const RealceFoco =
    "QLineEdit:focus:!read-only, QComboBox:focus, QPlainTextEdit[readOnly=\"false\"]:focus "
    "{ background-color: #fff6c8; }";

}  // namespace

void DesenhaFolhaDobrada(QPainter& pintor, const QRectF& folha, qreal dobra) {
    const QPointF dobraTopo(folha.right() - dobra, folha.top());
    const QPointF dobraLado(folha.right(), folha.top() + dobra);
    QPainterPath contorno;
    contorno.moveTo(folha.topLeft());
    contorno.lineTo(dobraTopo);
    contorno.lineTo(dobraLado);
    contorno.lineTo(folha.bottomRight());
    contorno.lineTo(folha.bottomLeft());
    contorno.closeSubpath();
    pintor.drawPath(contorno);
    pintor.drawPolyline(QPolygonF({dobraTopo, QPointF(dobraTopo.x(), dobraLado.y()), dobraLado}));
}

QIcon IconeAplicacao() {
    QIcon icone;
    for (const int lado : {16, 24, 32, 48, 64, 128, 256}) icone.addPixmap(DesenhaIcone(lado));
    return icone;
}

void AplicaAparencia(QApplication& aplicacao) {
    // Numbers, dates and the toolkit's own dialogs in Brazilian Portuguese,
    // whatever the machine's language.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    aplicacao.setWindowIcon(IconeAplicacao());
    aplicacao.setStyleSheet(QString::fromLatin1(RealceFoco));
}

}  // namespace qarpa
