#pragma once
// What changed between two export files of one period and entity (the file
// sent to the court and a new one, a rectifying file): the records of each
// type in each, the records only in one of them and, for a record in both
// whose fields differ, each field with its two values. Records are matched
// by their content without their numbering, then the ones left over by their
// key (ChavesRegistro.h), so a line added or removed is reported as itself and
// not as a change of every line numbered after it. Both files are read as
// streams and the keys are sorted within a memory limit, spilling to
// temporary files past it: memory stays flat whatever the size or the order
// of the files.
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace qarpa {

struct CampoDiferente {
    int numero = 0;  // the field's number in its layout
    QString nome;
    QString enviado;
    QString novo;
};

struct DiferencaRegistro {
    enum class Tipo { Alterado, SoNoEnviado, SoNoNovo };
    Tipo tipo = Tipo::Alterado;
    QString registro;         // the record type, "100"
    qint64 linhaEnviado = 0;  // 0 for a record only in the new file
    qint64 linhaNovo = 0;     // 0 for a record only in the file sent
    QString identificacao;    // IdentificaRegistro of the record (the one sent, when in both)
    std::vector<CampoDiferente> campos;  // of a changed record, in layout order
};

using DestinoDiferencas = std::function<void(const DiferencaRegistro&)>;

struct ResultadoComparacao {
    enum class Estado {
        Comparados,
        Ilegivel,             // a file could not be read or is not an export file
        PeriodosDiferentes,   // of another exercise or reference period
        EntidadesDiferentes,  // of other entities (their court codes)
    };
    Estado estado = Estado::Ilegivel;
    QString motivo;  // why the files were not compared

    // Records of each type (TiposRegistro order) in each file.
    std::array<qint64, 5> registrosEnviado{};
    std::array<qint64, 5> registrosNovo{};
    qint64 alterados = 0;
    qint64 soNoEnviado = 0;
    qint64 soNoNovo = 0;
    // Records 100 equal in both but for their accounting number.
    qint64 renumerados = 0;

    bool iguais() const { return alterados == 0 && soNoEnviado == 0 && soNoNovo == 0 && renumerados == 0; }
};

// Where the comparison hands what it finds as it goes.
struct DestinoComparacao {
    // Once both files are read and found comparable: the counts of records.
    std::function<void(const ResultadoComparacao&)> registrosContados;
    // Each difference: changed records first, then those only in the file
    // sent, then those only in the new one, each in file order.
    DestinoDiferencas diferenca;
};

// Compares the file sent with the new one. `memoria` bounds the bytes the
// sorting keeps in memory.
ResultadoComparacao ComparaArquivosExportacao(const QString& enviado, const QString& novo,
                                              const DestinoComparacao& destino,
                                              std::size_t memoria = std::size_t(32) << 20);

}  // namespace qarpa
