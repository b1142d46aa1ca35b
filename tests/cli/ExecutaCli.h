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

// pasta: the working folder; empty, this process's. ambiente: this
// process's when not given.
inline Execucao ExecutaCli(const QStringList& argumentos, const QString& pasta = {},
                           const std::optional<QProcessEnvironment>& ambiente = {}) {
    QProcess processo;
    processo.setWorkingDirectory(pasta);
    if (ambiente) processo.setProcessEnvironment(*ambiente);
    processo.start(QStringLiteral(QARPA_CLI), argumentos);
    EXPECT_TRUE(processo.waitForFinished(120000));
    return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
            QString::fromUtf8(processo.readAllStandardError())};
}

}  // namespace qarpa
