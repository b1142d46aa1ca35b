#pragma once
// "qarpa-cli verificar": the checker of export files on the command line.
#include <QString>
#include <QStringList>
#include <optional>

namespace qarpa::cli {

struct OpcoesVerificar {
    QString arquivo;
    QString referencia;  // the period code the file should be; empty: not given
};

// Reads the arguments that follow "verificar"; on bad usage returns nothing
// and sets `erro` to the reason.
std::optional<OpcoesVerificar> LeOpcoesVerificar(const QStringList& argumentos, QString& erro);

// Lists every problem on standard output, then a summary line. Exit status:
// 0 valid, 1 problems found, 3 unreadable.
int Verificar(const OpcoesVerificar& opcoes);

}  // namespace qarpa::cli
