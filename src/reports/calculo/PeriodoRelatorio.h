#pragma once
// The report period handed to every report window, and the heading values
// that the reports read from the client record.
#include <QString>

namespace qarpa {

class TDM;

struct PeriodoRelatorio {
    QString DT1;  // "01.MM.yyyy", first day of the first month
    QString DT2;  // "dd.MM.yyyy", last day of the last month
};

// From two month numbers ("01" to "12") and the exercise year. A first month
// after the last one is passed on unchanged. Throws ErroConversao when the
// year is not a number.
PeriodoRelatorio CalculaPeriodo(const QString& mesDe, const QString& mesAte, const QString& ano);

// "dd.MM.yyyy" as the windows show it, "dd/MM/yyyy".
QString DataComBarras(const QString& dataComPontos);

struct CabecalhoRelatorio {
    QString MEXER;  // exercise year
    QString CLNT1;  // name of the consolidated body
};

// Reads the heading dataset cdsCabRel anew and closes it again.
CabecalhoRelatorio LeCabecalho(TDM& dm);

}  // namespace qarpa
