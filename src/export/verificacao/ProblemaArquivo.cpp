#include "export/verificacao/ProblemaArquivo.h"

#include <QStringList>

namespace qarpa {

QString TextoProblema(const ProblemaArquivo& problema)
{
    if (problema.tipo == TipoProblema::Saldo)
        return QStringLiteral("débitos e créditos diferentes, ") + problema.descricao;
    QStringList local;
    if (problema.linha > 0) local << QStringLiteral("linha %1").arg(problema.linha);
    if (problema.coluna > 0) local << QStringLiteral("coluna %1").arg(problema.coluna);
    if (!problema.registro.isEmpty()) local << QStringLiteral("registro %1").arg(problema.registro);
    if (problema.numeroCampo > 0)
        local << QStringLiteral("campo %1 (%2)").arg(problema.numeroCampo).arg(problema.nomeCampo);
    if (local.isEmpty()) local << QStringLiteral("arquivo");
    return local.join(QStringLiteral(", ")) + QStringLiteral(": ") + problema.descricao;
}

}  // namespace qarpa
