#pragma once
// The groups of record 100: lines are written event code by event code (for
// the budget-law file, event code and key), in the order the group-list
// statement's ORDER BY gives them.
#include "data/firebird/Comando.h"
#include "export/lancamentos/LinhaConsulta.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

namespace qarpa {

class GruposLancamento {
public:
    // Reads EVTCE (and CHAVE when porChave) of the entry statement's rows.
    GruposLancamento(const fb::Comando& consulta, bool porChave);

    // The group of a row of the statement: a small number, new groups as
    // they come.
    quint32 grupoDe(const LinhaConsulta& valores);
    // The group numbers in writing order: event codes as their column type
    // orders them (numbers by value, text by Windows-1252 bytes with
    // trailing blanks ignored, an empty or NULL code first), then keys by value.
    std::vector<quint32> ordem() const;
    quint32 quantidade() const { return quint32(grupos_.size()); }

private:
    struct Grupo {
        QString evento;  // trailing blanks removed; NULL reads as empty
        QString chave;
    };

    int colunaEvento_;
    int colunaChave_;  // -1 when grouping by event only
    bool eventoNumerico_;
    QHash<QString, quint32> porTexto_;
    std::vector<Grupo> grupos_;
};

}  // namespace qarpa
