#pragma once
// "qarpa-cli relatorio": one report written without a display, as PDF or as
// a spreadsheet. Each annex is an entry of a table.
#include "cli/OpcoesRelatorio.h"
#include "reports/calculo/PeriodoRelatorio.h"
#include "reports/motor/Documento.h"

#include <functional>

namespace qarpa {
class TDM;
}
namespace qarpa::relatorio {
struct Planilha;
}

namespace qarpa::cli {

class SaidaTerminal;
class SinaisTermino;

// What a report function gets: the connected data module, the terminal as
// the dialog seam, the options, the period worked out from them and the
// termination signals that cancel the report.
struct ContextoRelatorio {
    TDM& dm;
    SaidaTerminal& saida;
    const OpcoesRelatorio& opcoes;
    PeriodoRelatorio periodo;
    SinaisTermino& sinais;
};

// Writes opcoes.saida and returns the exit status.
using GeraRelatorio = int (*)(ContextoRelatorio& contexto);

struct AnexoCli {
    const char* nome;
    GeraRelatorio gera;
    bool escolheEntidade;  // takes --entidade
};

// The annexes of the command line, in the order of the annex window's list.
extern const AnexoCli AnexosCli[3];

// The entry of that name; null for none.
const AnexoCli* AnexoDaLinhaDeComando(const QString& nome);

// Exit status 3 after a termination signal, the file not written.
int Relatorio(const OpcoesRelatorio& opcoes, SinaisTermino& sinais);

// A computed report in the two forms --saida may ask for; only the one asked
// for is built. The layout tells each page it adds, so that a signal stops it
// within a page.
struct FormasRelatorio {
    std::function<relatorio::Documento(const relatorio::AndamentoPaginas& andamento)> documento;
    std::function<relatorio::Planilha()> planilha;
    QString titulo;  // of the PDF
};

// Writes the report under the final name: 0, or 3 with the reason printed.
// Throws Abortado when a signal came before the file was in place.
int GravaRelatorio(const ContextoRelatorio& contexto, const FormasRelatorio& formas);

// The annex entries.
int GeraRREO07(ContextoRelatorio& contexto);
int GeraLeis(ContextoRelatorio& contexto);
int GeraRepasses(ContextoRelatorio& contexto);

}  // namespace qarpa::cli
