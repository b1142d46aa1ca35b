#include "cli/Imprime.h"

#include "cli/SaidaPrograma.h"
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

int RecusaEntidadeNaoCadastrada(int numero) {
    ImprimeErro(QString::fromUtf8("qarpa-cli: entidade %1 não cadastrada").arg(numero));
    return SaidaUsoIncorreto;
}

}  // namespace qarpa::cli
