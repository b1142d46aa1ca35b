#pragma once
// Record-100 lines rendered in the order the entry query returns them and
// written later in group order. The lines, already in Windows-1252, and their
// memo messages wait in a temporary file, compacted; memory keeps only a
// 16-byte entry per line.
#include "export/ArquivoExportacao.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <vector>

namespace qarpa {

class LinhasPendentes {
public:
    struct Entrada {
        quint64 deslocamento;
        quint32 grupo;
        quint32 tamanhoECredito;  // bytes << 1 | 1 for a credit

        bool credito() const { return tamanhoECredito & 1u; }
        quint32 tamanho() const { return tamanhoECredito >> 1; }
    };

    // Creates the temporary file; throws ErroArquivo when it cannot.
    LinhasPendentes();

    // Keeps a line of the group with its memo messages; converts it to
    // Windows-1252, noting the characters that become "?".
    void acrescenta(quint32 grupo, bool credito, const QString& linha, const QStringList& mensagens);
    // Orders the entries by the groups' writing order (posicaoDoGrupo[g] is
    // the rank of group g), debits before credits, arrival order within.
    void ordena(const std::vector<quint32>& posicaoDoGrupo);
    const std::vector<Entrada>& entradas() const { return entradas_; }
    // Reads one entry back: the line's Windows-1252 bytes, the characters
    // written as "?" (their line number left 0) and the memo messages.
    void le(const Entrada& entrada, QByteArray& linha, QList<CaractereSubstituido>& substituidos,
            QStringList& mensagens);
    // Bytes in the temporary file so far.
    quint64 bytesGravados() const { return tamanhoArquivo_; }

private:
    void descarrega();

    QTemporaryFile arquivo_;
    QByteArray pendente_;  // written in large blocks
    quint64 tamanhoArquivo_ = 0;
    QByteArray leitura_;         // a window of the file from inicioJanela_
    quint64 inicioJanela_ = 0;
    std::vector<Entrada> entradas_;
};

}  // namespace qarpa
