#pragma once
// "qarpa-cli comparar": what changed between the file sent to the court and
// a new file of the same period and entity.
#include <QString>
#include <QStringList>
#include <optional>

namespace qarpa::cli {

struct OpcoesComparar {
    QString enviado;
    QString novo;
};

// Reads the arguments that follow "comparar"; on bad usage returns nothing
// and sets `erro` to the reason.
std::optional<OpcoesComparar> LeOpcoesComparar(const QStringList& argumentos, QString& erro);

// Prints the records of each type in each file, then every difference, then
// a summary line. Exit status: 0 equal, 1 different, 3 a file unreadable or
// the two of different periods or entities.
int Comparar(const OpcoesComparar& opcoes);

}  // namespace qarpa::cli
