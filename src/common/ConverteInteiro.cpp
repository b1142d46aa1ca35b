#include "common/ConverteInteiro.h"

#include "common/Excecoes.h"

namespace qarpa {

int ConverteInteiro(const QString& texto)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok, 10);
    if (!ok) throw ErroConversao(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return valor;
}

}  // namespace qarpa
