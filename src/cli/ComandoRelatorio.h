#pragma once
// "qarpa-cli relatorio": one report written without a display, as PDF or as
// a spreadsheet. Each annex is an entry of a table.
#include "cli/OpcoesRelatorio.h"
#include "reports/calculo/PeriodoRelatorio.h"

#include <functional>

namespace qarpa {
class TDM;
}
namespace qarpa::relatorio {
struct Documento;
struct Planilha;
}

namespace qarpa::cli {

class SaidaTerminal;

// What a report function gets: the connected data module, the terminal as
// the dialog seam, the options and the period worked out from them.
struct ContextoRelatorio {
    TDM& dm;
    SaidaTerminal& saida;
    const OpcoesRelatorio& opcoes;
    PeriodoRelatorio periodo;
};

// Writes opcoes.saida and returns the exit status.
using GeraRelatorio = int (*)(ContextoRelatorio& contexto);

struct AnexoCli {
    const char* nome;
    GeraRelatorio gera;
};

// The annexes of the command line, in the order of the annex window's list.
extern const AnexoCli AnexosCli[3];

bool AnexoConhecido(const QString& nome);

int Relatorio(const OpcoesRelatorio& opcoes);

// A computed report in the two forms --saida may ask for; only the one asked
// for is built.
struct FormasRelatorio {
    std::function<relatorio::Documento()> documento;
    std::function<relatorio::Planilha()> planilha;
    QString titulo;  // of the PDF
};

// Writes the report under the final name: 0, or 3 with the reason printed.
int GravaRelatorio(const ContextoRelatorio& contexto, const FormasRelatorio& formas);

// The annex entries.
int GeraRREO07(ContextoRelatorio& contexto);
int GeraLeis(ContextoRelatorio& contexto);
int GeraRepasses(ContextoRelatorio& contexto);

}  // namespace qarpa::cli
