#include "reports/calculo/DataRelatorio.h"

#include "common/Excecoes.h"

namespace qarpa::relatorio {

QDate LeDataRelatorio(const QString& texto)
{
    const QDate data = QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"));
    if (!data.isValid()) throw ErroConversao(QStringLiteral("'%1' is not a valid date").arg(texto));
    return data;
}

QString ParametroData(const QDate& data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace qarpa::relatorio
