#pragma once
// A report's table as a spreadsheet: a few lines naming the report, its
// period and its entity, one heading row, then one row per printed line
// with the kind of row in the first column. Written as CSV for spreadsheets
// set to Brazilian Portuguese: UTF-8 with a byte-order mark, ";" between
// fields, CR LF, amounts with a decimal comma and no thousands point.
#include "common/Decimal.h"
#include "reports/calculo/PeriodoRelatorio.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <variant>
#include <vector>

namespace qarpa::relatorio {

// A text as it stands, or an amount: two decimals, a decimal comma and no
// thousands point ("1234567,89", "-3000,00"). An amount the report leaves blank is an
// empty text.
using CelulaPlanilha = std::variant<QString, Decimal>;

struct LinhaPlanilha {
    QString tipo;  // the kind of row: "Poder", "Órgão", "Total"...
    std::vector<CelulaPlanilha> celulas;
};

// The rows are filled one at a time as they are written, into one row
// used again, so that a long report is not held twice in memory: whatever
// `preenche` reads must outlive the spreadsheet.
struct Planilha {
    std::vector<QStringList> cabecalho;  // the lines above the table
    QStringList colunas;                 // the column titles after the kind of row
    size_t linhas = 0;
    std::function<void(size_t indice, LinhaPlanilha& linha)> preenche;
};

// The lines above the table: the title; "Período" with the first and the
// last day (dd/mm/yyyy); "Entidade" with its name and, for the consolidated
// body, "CONSOLIDADO".
std::vector<QStringList> CabecalhoPlanilha(const QString& titulo, const PeriodoRelatorio& periodo,
                                           const QString& entidade, bool consolidado);

// A heading spanning several columns and the one below it, as one title.
QString JuntaTitulos(const QStringList& niveis);

// The row of the report's totals under `colunasTexto` empty cells.
void PreencheTotais(LinhaPlanilha& linha, int colunasTexto, std::span<const Decimal> totais);

// Writes the spreadsheet under that name. The file (GravacaoArquivo) appears
// only when it is complete and on disk: a failure leaves no file and no
// earlier file changed, and a symbolic link at the name is replaced, its
// target left alone. Throws ErroArquivo with the reason in Portuguese (also
// for an existing name that is not a regular file), and Abortado when
// `cancelado` answers true before the file is put in place.
void GravaPlanilha(const Planilha& planilha, const QString& arquivo, const std::function<bool()>& cancelado = {});

}  // namespace qarpa::relatorio
