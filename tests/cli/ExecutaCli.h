#pragma once
// qarpa-cli run as a process: exit status, standard output and errors.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace qarpa {

struct Execucao {
    int codigo = -1;
    QString saida;
    QString erros;
};

// pasta: the working folder; empty, this process's.
inline Execucao ExecutaCli(const QStringList& argumentos, const QString& pasta = {}) {
    QProcess processo;
    processo.setWorkingDirectory(pasta);
    processo.start(QStringLiteral(QARPA_CLI), argumentos);
    EXPECT_TRUE(processo.waitForFinished(120000));
    return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
            QString::fromUtf8(processo.readAllStandardError())};
}

}  // namespace qarpa
