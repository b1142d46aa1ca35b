#pragma once
// The options of "qarpa-cli relatorio", read from the command line.
#include <QString>
#include <QStringList>
#include <optional>

namespace qarpa::cli {

// What --saida is written as, chosen by its extension.
enum class FormatoSaida { Pdf, Xlsx, Csv };

struct OpcoesRelatorio {
    QString config;               // folder holding MORV.INI; empty: the program's folder
    QString anexo;                // rreo07, leis or repasses
    QString mesDe;                // "01" to "12"
    QString mesAte;
    // The entity number as given, possibly empty (the map and the transfers
    // report then refuse); absent: the consolidated body.
    std::optional<QString> entidade;
    QString saida;                // the PDF, workbook or CSV file
    FormatoSaida formato = FormatoSaida::Pdf;
};

// Reads the arguments that follow "relatorio"; on bad usage returns nothing
// and sets `erro` to the reason.
std::optional<OpcoesRelatorio> LeOpcoesRelatorio(const QStringList& argumentos, QString& erro);

}  // namespace qarpa::cli
