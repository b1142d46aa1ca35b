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

inline Execucao ExecutaCli(const QStringList& argumentos) {
    QProcess processo;
    processo.start(QStringLiteral(QARPA_CLI), argumentos);
    EXPECT_TRUE(processo.waitForFinished(120000));
    return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
            QString::fromUtf8(processo.readAllStandardError())};
}

}  // namespace qarpa
