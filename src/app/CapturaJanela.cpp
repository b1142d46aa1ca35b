/*
 * Takes one delayed screenshot of a window, then ends the event loop.
 */
#include "app/CapturaJanela.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace qarpa {

void AgendaCaptura(QWidget& janela, const QString& arquivo, int atrasoMs) {
    // The window is the timer's context, so the shot is dropped if the window dies first.
    QTimer::singleShot(atrasoMs, &janela, [&janela, arquivo] {
        if (!janela.grab().save(arquivo, "PNG")) {
            std::fprintf(stderr, "qarpa: could not write %s\n", qPrintable(arquivo));
            // Exit code 1 marks the failed write; quit() below gives 0.
            QCoreApplication::exit(1);
            return;
        }
        QCoreApplication::quit();
    });
}

}  // namespace qarpa
