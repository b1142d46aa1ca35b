#pragma once
// A temporary program folder with its MORV.INI and a scripted environment.
#include "config/AmbienteConfig.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// Readable QString values in failure messages.
inline void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }

namespace qarpa::teste {

// One row of a folder-lookup table: paths written with "\" and "{T}".
struct CasoCaminho {
    const char* chave;
    const char* esperado;
    const char* criada;  // the folder the lookup must make, or empty
};

class AmbienteTeste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every "{T}" becomes the temporary root.
    QString emRaiz(const QString& texto) const;
    // Writes the file (settings lines joined) into the folder, creating it.
    void escreveArquivo(const QString& pasta, const QString& nome, const QStringList& linhas) const;
    void escreveIniPrograma(const QStringList& linhas) const { escreveArquivo(pastaPrograma, "MORV.INI", linhas); }
    // Reinstalls the environment after a change of the members below.
    void aplicaAmbiente() const;
    // Every folder under the temporary root, to see which ones a lookup made.
    QSet<QString> pastasExistentes() const;
    // Runs every row against the settings, first as written and then with
    // every "\\" turned into "/" (SO_Servidor LINUX, workstation "/"). The
    // folder pastaPrevia exists beforehand (the parent of single-level folders).
    void verificaTabela(const std::vector<CasoCaminho>& casos, const QStringList& ini, const QString& pastaPrevia);

    QTemporaryDir raiz;
    QString pastaPrograma;
    QString pastaForcada;
    QHash<QString, QString> variaveis;
    QChar separadorEstacao = u'\\';
};

}  // namespace qarpa::teste
