#pragma once
// The expected files of the suite (QARPA_ESPERADOS), for the checker's tests.
#include "export/formato/LayoutRegistro.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace qarpa {

inline constexpr qsizetype TamanhoComFim = TamanhoRegistro + 2;  // CR LF

inline QByteArray Esperado(const char* nome)
{
    QFile arquivo(QDir(QStringLiteral(QARPA_ESPERADOS)).filePath(QString::fromLatin1(nome)));
    if (!arquivo.open(QIODevice::ReadOnly)) ADD_FAILURE() << "missing expected file " << nome;
    return arquivo.readAll();
}

}  // namespace qarpa
