#pragma once
// Record-100 lines rendered in the order the entry query returns them and
// written later in group order. The lines, already in Windows-1252, and their
// memo messages wait in a temporary file, compacted. They gather in memory
// until a few megabytes; then they go to the file grouped, each group and
// side (debit, credit) as one stretch, so that reading a group back reads
// whole stretches of it however the groups interleave in the fetch.
#include "export/arquivo/ArquivoExportacao.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <vector>

namespace qarpa {

class LinhasPendentes {
public:
    // Creates the temporary file; throws ErroArquivo when it cannot.
    LinhasPendentes();

    // Keeps a line of the group with its memo messages; converts it to
    // Windows-1252, noting the characters that become "?".
    void acrescenta(quint32 grupo, bool credito, const QString& linha, const QStringList& mensagens);
    // After the last line: they are to come back group by group as `ordem`
    // lists the groups, debits before credits, in arrival order within.
    void ordena(const std::vector<quint32>& ordem);
    // The next line in that order: its Windows-1252 bytes, the characters
    // written as "?" (their line number left 0) and the memo messages; false
    // when none is left.
    bool proxima(QByteArray& linha, QList<CaractereSubstituido>& substituidos, QStringList& mensagens);
    quint64 quantidade() const { return quantidade_; }
    // Bytes in the temporary file so far.
    quint64 bytesGravados() const { return tamanhoArquivo_; }

private:
    // A run of one group and side's lines in the file.
    struct Trecho {
        quint64 deslocamento;
        quint32 tamanho;
        quint32 lado;  // grupo * 2 + 1 for the credits
    };

    // A line held in memory: where its length and bytes start in bloco_.
    struct Pendente {
        quint32 lado;
        quint32 tamanho;  // with the length itself
        qsizetype inicio;
    };

    void descarrega();
    void leTrecho(const Trecho& trecho);

    QTemporaryFile arquivo_;
    QByteArray bloco_;                // lines not yet in the file, in arrival order
    std::vector<Pendente> pendentes_;
    QByteArray agrupado_;             // the same grouped, as they go to the file
    quint32 lados_ = 0;               // one past the highest side seen
    std::vector<Trecho> trechos_;  // in file order until ordena(), then in reading order
    quint64 tamanhoArquivo_ = 0;
    quint64 quantidade_ = 0;
    std::size_t proximoTrecho_ = 0;
    QByteArray leitura_;  // the stretch being read back
    qsizetype cursor_ = 0;
};

}  // namespace qarpa
