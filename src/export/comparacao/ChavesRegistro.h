#pragma once
// What identifies a record of an export file when two files of one period
// are compared. Its content is the whole record but its numbering: the line
// sequence number of every record and the accounting sequence number of
// record 100 follow the lines written before it, so a line added or removed
// renumbers every line after it. Its key is what stays when one of its
// values is corrected, so that the two versions of a corrected record pair up:
//   010  the entity's court code, the CPF and the person type: one record
//        per person assigned to an entity for the period;
//   020  the entity's court code and the source code, which ends with the
//        budget allocation number, unique in the exercise;
//   100  the entity's court code, the entry date, the event code and the
//        operation (debit or credit). A journal line has no number of its own
//        in the file: the control number appears only in a complement left
//        empty (or in a design run), and the accounting number is renumbered.
//   000, 999  one per file.
#include "export/formato/LayoutRegistro.h"

#include <QByteArrayView>
#include <QString>
#include <array>

namespace qarpa {

// The record types in their file order: 000, 010, 020, 100, 999.
inline constexpr std::array<const char*, 5> TiposRegistro{"000", "010", "020", "100", "999"};
inline constexpr int OrdemRegistro100 = 3;

// The index of a record type in TiposRegistro; -1 for an unknown type.
int OrdemTipoRegistro(QByteArrayView tipo);

// The layout of a record line of TamanhoRegistro bytes of that type: for
// record 000 the generation it is written in (the latest when none is).
const LayoutRegistro& LayoutDaLinha(QByteArrayView linha, int ordem);

struct ChavesRegistro {
    quint64 conteudo[2];  // 128-bit hash of the record without its numbering
    quint64 chave;        // hash of its key fields and type
};

ChavesRegistro CalculaChaves(QByteArrayView linha, int ordem);

// The fields by which a record that is only in one file is named: the
// person, the source, or the journal line's number, date, event, account,
// operation and amount; each as "NOME valor".
QString IdentificaRegistro(QByteArrayView linha, int ordem);

// True for the numbering fields, which the comparison leaves aside.
bool CampoDeNumeracao(const CampoLayout& campo);

// The text of a field as the file has it, trailing blanks removed.
QString ValorCampo(QByteArrayView linha, const CampoLayout& campo);

}  // namespace qarpa
