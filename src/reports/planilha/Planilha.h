#pragma once
// A report's table as a spreadsheet, described once for every format: a few
// lines naming the report, its period and its entity, one heading row, then
// one row per printed line with the kind of row in the first column. Each
// column says what its cells are, so that a workbook types them (an amount
// a number, a date a date, a code a text that keeps its leading zeros) and
// the CSV writes them the way a spreadsheet set to Brazilian Portuguese
// reads them.
#include "common/Decimal.h"
#include "reports/calculo/PeriodoRelatorio.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <variant>
#include <vector>

namespace qarpa::relatorio {

enum class TipoColuna {
    Texto,   // a name, as it stands
    Codigo,  // an organ, entity, law or decree number: text, leading zeros kept
    Valor,   // an amount, two decimals
    Data,    // dd/mm/yyyy
};

struct ColunaPlanilha {
    QString titulo;
    TipoColuna tipo;
};

// A text, or an amount. An amount the report leaves blank is an empty text.
using CelulaPlanilha = std::variant<QString, Decimal>;

// The kind of row of the report's totals, which the workbook shows in bold.
inline const QString TipoLinhaTotal = QStringLiteral("Total");

struct LinhaPlanilha {
    QString tipo;  // the kind of row: "Poder", "Órgão", "Total"...
    std::vector<CelulaPlanilha> celulas;
};

// The rows are filled one at a time as they are written, into one row
// used again, so that a long report is not held twice in memory: whatever
// `preenche` reads must outlive the spreadsheet.
struct Planilha {
    QString nome;                        // the workbook's sheet: at most 31 characters
    std::vector<QStringList> cabecalho;  // the lines above the table
    std::vector<ColunaPlanilha> colunas; // after the kind of row
    size_t linhas = 0;
    std::function<void(size_t indice, LinhaPlanilha& linha)> preenche;
};

// The title of the kind-of-row column, the first of the heading row.
inline const QString TituloTipoLinha = QStringLiteral("Tipo de linha");

// The lines above the table: the title; "Período" with the first and the
// last day (dd/mm/yyyy); "Entidade" with its name and, for the consolidated
// body, "CONSOLIDADO".
std::vector<QStringList> CabecalhoPlanilha(const QString& titulo, const PeriodoRelatorio& periodo,
                                           const QString& entidade, bool consolidado);

// A heading spanning several columns and the one below it, as one title.
QString JuntaTitulos(const QStringList& niveis);

// A name without the indent that places it under its group in print: the
// kind-of-row column says where it belongs.
QString SemRecuo(const QString& nome);

// The row of the report's totals under `colunasTexto` empty cells.
void PreencheTotais(LinhaPlanilha& linha, int colunasTexto, std::span<const Decimal> totais);

// Writes the spreadsheet under that name, as a workbook (.xlsx) or as CSV
// (.csv, in any case), by its extension. The file (GravacaoArquivo) appears
// only when it is complete and on disk: a failure leaves no file and no
// earlier file changed, and a symbolic link at the name is replaced, its
// target left alone. Throws ErroArquivo with the reason in Portuguese (also
// for an existing name that is not a regular file), and Abortado when
// `cancelado` answers true before the file is put in place.
void GravaPlanilha(const Planilha& planilha, const QString& arquivo, const std::function<bool()>& cancelado = {});

}  // namespace qarpa::relatorio
