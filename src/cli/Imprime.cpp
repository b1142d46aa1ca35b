#include "cli/Imprime.h"

#include "common/TextoParaUsuario.h"

#include <cstdio>

namespace qarpa::cli {

namespace {

void ImprimeEm(std::FILE* destino, const QString& texto) {
    const QByteArray bytes = TextoParaUsuario(texto).replace(QLatin1Char('\r'), QLatin1Char('\n')).toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), destino);
    std::fflush(destino);
}

}  // namespace

void Imprime(const QString& texto) { ImprimeEm(stdout, texto); }

void ImprimeErro(const QString& texto) { ImprimeEm(stderr, texto); }

}  // namespace qarpa::cli
