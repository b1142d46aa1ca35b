#pragma once
// The options of "qarpa-cli exportar", read from the command line.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace qarpa::cli {

struct OpcoesExportar {
    QString config;                // folder holding MORV.INI; empty: the program's folder
    QString itemReferencia;        // the period list item, e.g. "401 - 1º QUADRIMESTRE"
    std::optional<int> entidade;   // 0: consolidated; absent: the window's default
    QString destino;
    bool retificadora = false;
    QString declaracao;
    QDate data;                    // null: today
    bool design = false;
};

// Reads the arguments that follow "exportar"; on bad usage returns nothing
// and sets `erro` to the reason.
std::optional<OpcoesExportar> LeOpcoesExportar(const QStringList& argumentos, QString& erro);

}  // namespace qarpa::cli
