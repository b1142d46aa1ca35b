#pragma once
// One run of RREO annex 7 after its validation, as the window and the
// command line do it: the heading, the dates and the computed lines.
#include "reports/calculo/PeriodoRelatorio.h"
#include "reports/calculo/RREO07.h"

namespace qarpa {

// The captions that the run fills before printing.
struct LegendasRREO07 {
    QString cli1;  // name of the consolidated body
    QString PERI;  // "PERIODO: dd/mm/yyyy  até  dd/mm/yyyy"
    QString y1;    // the previous year of the two "Em 31 de Dezembro " headings
};

inline const QString TituloRREO07 = QString::fromUtf8("DEMONSTRATIVO DOS RESTOS A PAGAR POR PODER E ORGÃO");

struct RelatorioRREO07 {
    LegendasRREO07 legendas;
    CalculoRREO07 calculo;
};

QString LinhaPeriodo(const PeriodoRelatorio& periodo);

// The captions: the heading read from cdsCabRel, the period line and Y1.
// Throws ErroConversao when the exercise year is not a number.
LegendasRREO07 LegendasDoPeriodo(TDM& dm, const PeriodoRelatorio& periodo);

// Reads cdsCabRel and computes the lines up to the last day of the period.
// Throws ErroConversao when the exercise year is not a number and the
// database layer's error when a statement fails.
RelatorioRREO07 ExecutaRREO07(TDM& dm, const PeriodoRelatorio& periodo, const ProgressoRREO07& progresso = {});

// What the user is told when entries fall outside every line; empty when none do.
QString AvisoForaDoRelatorio(const ForaDoRelatorio& fora);

}  // namespace qarpa
