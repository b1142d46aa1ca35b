#include "cli/Imprime.h"

#include <cstdio>

namespace qarpa::cli {

void Imprime(const QString& texto) {
    const QByteArray bytes = QString(texto).replace(QLatin1Char('\r'), QLatin1Char('\n')).toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

}  // namespace qarpa::cli
