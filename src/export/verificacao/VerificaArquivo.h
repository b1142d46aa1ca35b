#pragma once
// The checker of export files, written by this module or by anyone else:
// every problem of bytes, line ends, record lengths, record order, line and
// accounting sequence numbers, field kinds, record-000 generation, and file
// name against period, each with its line, column, record type and field;
// then the balance of the journal lines (SaldoLancamentos).
#include "export/verificacao/ProblemaArquivo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

namespace qarpa {

struct ResultadoVerificacao {
    bool lido = false;     // false: the file could not be read, nothing was checked
    QString erroLeitura;   // why, when it could not be read
    qint64 linhas = 0;
    qint64 problemas = 0;  // how many were handed to the destination
};

class Verificacao;
struct LinhaLida;

// A line begun in an earlier piece: its first bytes up to what a record and
// its CR take, its length so far and its last two bytes.
struct LinhaIniciada {
    QByteArray inicio;
    qint64 tamanho = 0;
    char fim[2] = {0, 0};

    void acrescenta(QByteArrayView bytes);
    LinhaLida lida() const;
    void limpa();
};

// The same check on a file handed over in pieces as it is read or written;
// a line may be split anywhere between two pieces.
class VerificacaoEmPartes {
public:
    // `nomeArquivo` is the file's name as it is meant to be (it tells the period).
    VerificacaoEmPartes(const QString& nomeArquivo, const QString& referencia, DestinoProblemas destino);
    ~VerificacaoEmPartes();
    VerificacaoEmPartes(const VerificacaoEmPartes&) = delete;
    VerificacaoEmPartes& operator=(const VerificacaoEmPartes&) = delete;

    // The next bytes of the file.
    void acrescenta(QByteArrayView bytes);
    // The end of the file: its last line when it lacks the LF, then what the
    // file as a whole lacks.
    ResultadoVerificacao termina();

private:
    std::unique_ptr<Verificacao> verificacao_;
    LinhaIniciada resto_;
};

// Checks the file at `caminho`. `referencia` is the period code the file is
// meant to be ("401" ... "999"), or empty when only its name and record 000
// tell it. Problems are handed to `destino` as they are found, line by line.
ResultadoVerificacao VerificaArquivoExportacao(const QString& caminho, const QString& referencia,
                                               const DestinoProblemas& destino);

}  // namespace qarpa
