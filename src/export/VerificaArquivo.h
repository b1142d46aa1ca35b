#pragma once
// The checker of export files, written by this module or by anyone else:
// every problem of bytes, line ends, record lengths, record order, line and
// accounting sequence numbers, field kinds, record-000 generation, and file
// name against period, each with its line, column, record type and field.
#include "export/ProblemaArquivo.h"

#include <QString>

namespace qarpa {

struct ResultadoVerificacao {
    bool lido = false;     // false: the file could not be read, nothing was checked
    QString erroLeitura;   // why, when it could not be read
    qint64 linhas = 0;
    qint64 problemas = 0;  // how many were handed to the destination
};

// Checks the file at `caminho`. `referencia` is the period code the file is
// meant to be ("401" ... "999"), or empty when only its name and record 000
// tell it. Problems are handed to `destino` as they are found, line by line.
ResultadoVerificacao VerificaArquivoExportacao(const QString& caminho, const QString& referencia,
                                               const DestinoProblemas& destino);

}  // namespace qarpa
