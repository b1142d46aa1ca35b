#pragma once
// Saves a picture of a window once start-up has settled; used to take the
// documentation's screenshots without a window manager.
#include <QString>

class QWidget;

namespace qarpa {

// After atrasoMs, saves the window as PNG into arquivo and ends the application.
void AgendaCaptura(QWidget& janela, const QString& arquivo, int atrasoMs);

}  // namespace qarpa
