#pragma once
// "qarpa-cli prechecar": the pre-checks of every reference period of the
// exercise, with nothing written.
#include <QString>
#include <QStringList>
#include <optional>

namespace qarpa::cli {

struct OpcoesPrechecar {
    QString config;               // folder holding MORV.INI; empty: the program's folder
    QString ano;                  // the exercise; empty: MORV.INI's
    std::optional<int> entidade;  // list only its problems and the municipality's; absent or 0: all
};

// Reads the arguments that follow "prechecar"; on bad usage returns nothing
// and sets `erro` to the reason.
std::optional<OpcoesPrechecar> LeOpcoesPrechecar(const QStringList& argumentos, QString& erro);

// One line per problem, then a summary. Exit status: 0 none, 1 problems,
// 3 the checks could not run, 64 an entity that does not exist.
int Prechecar(const OpcoesPrechecar& opcoes);

}  // namespace qarpa::cli
