#pragma once
// What every window of the desktop module shares: the program's icon (no
// toolkit logo in any title bar), the highlight of the focused edit or
// drop-down list, and the Brazilian locale.
#include <QIcon>
#include <QRectF>

class QApplication;
class QPainter;

namespace qarpa {

// A sheet of the court file with the module's initials, drawn at every size.
QIcon IconeAplicacao();

// A sheet of paper whose top right corner is folded down by `dobra`, with
// the painter's pen and brush: the program's icon and the status images.
void DesenhaFolhaDobrada(QPainter& pintor, const QRectF& folha, qreal dobra);

// Sets the icon, the focus highlight and the locale on the application.
void AplicaAparencia(QApplication& aplicacao);

}  // namespace qarpa
