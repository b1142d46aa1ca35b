#pragma once
// The report period's days as the report windows hold them (DT1, DT2:
// dd.mm.yyyy) and as statement parameters take them (dd/mm/yyyy).
#include <QDate>
#include <QString>

namespace qarpa::relatorio {

// Throws ErroConversao ("'<texto>' is not a valid date") for another form
// or a day that does not exist.
QDate LeDataRelatorio(const QString& texto);

QString ParametroData(const QDate& data);

}  // namespace qarpa::relatorio
