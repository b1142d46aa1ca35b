#pragma once
// One problem that the export-file checker finds, and its text.
#include <QString>
#include <functional>

namespace qarpa {

// A problem of the file's form (bytes, lengths, order, fields), or a
// difference between the debits and the credits of its journal lines.
enum class TipoProblema { Formato, Saldo };

struct ProblemaArquivo {
    qint64 linha = 0;     // line of the file, from 1; 0: the file as a whole
    qint64 coluna = 0;    // byte of the line, from 1; 0: the line as a whole
    QString registro;     // the record type as read; empty when unknown
    int numeroCampo = 0;  // the field's number in its layout; 0: no field
    QString nomeCampo;
    QString descricao;
    TipoProblema tipo = TipoProblema::Formato;
};

// Where the checker hands each problem as it finds it.
using DestinoProblemas = std::function<void(const ProblemaArquivo&)>;

// "linha 7, coluna 36, registro 100, campo 7 (DATA_LANCAMENTO): <descrição>";
// the parts that are not known are left out ("arquivo: <descrição>" when
// neither line nor field is). A balance difference reads "débitos e créditos
// diferentes, <descrição>".
QString TextoProblema(const ProblemaArquivo& problema);

}  // namespace qarpa
