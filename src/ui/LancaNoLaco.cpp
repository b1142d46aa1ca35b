/*
 * Rethrows a captured error later, from a call queued on the application object's event loop.
 */
#include "ui/LancaNoLaco.h"

#include <QCoreApplication>

namespace qarpa {

void LancaNoLaco(std::exception_ptr erro) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [erro] { std::rethrow_exception(erro); }, Qt::QueuedConnection);
}

}  // namespace qarpa
