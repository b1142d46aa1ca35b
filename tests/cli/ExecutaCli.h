#pragma once
// qarpa-cli run as a process: exit status, standard output and errors.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace qarpa {

struct Execucao {
    int codigo = -1;
    QString saida;
    QString erros;
};

inline Execucao Termino(QProcess& processo) {
    EXPECT_TRUE(processo.waitForFinished(120000));
    return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
            QString::fromUtf8(processo.readAllStandardError())};
}

// pasta: the working folder; empty, this process's. ambiente: this
// process's when not given.
inline Execucao ExecutaCli(const QStringList& argumentos, const QString& pasta = {},
                           const std::optional<QProcessEnvironment>& ambiente = {}) {
    QProcess processo;
    processo.setWorkingDirectory(pasta);
    if (ambiente) processo.setProcessEnvironment(*ambiente);
    processo.start(QStringLiteral(QARPA_CLI), argumentos);
    return Termino(processo);
}

// The arguments as printf's %b reads them, "\\377" being the byte 0xFF:
// bytes that are not UTF-8, which a QString (and so QProcess) cannot carry.
inline Execucao ExecutaCliComBytes(const QStringList& argumentos, const QString& pasta = {}) {
    QString comando = QStringLiteral("exec \"$0\"");
    for (const QString& argumento : argumentos) comando += QStringLiteral(" \"$(printf '%b' '%1')\"").arg(argumento);
    QProcess processo;
    processo.setWorkingDirectory(pasta);
    processo.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), comando, QStringLiteral(QARPA_CLI)});
    return Termino(processo);
}

}  // namespace qarpa
