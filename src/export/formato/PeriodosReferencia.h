#pragma once
// The reference periods of the export: dates, entry filter, file name and
// the period whose stored accounting sequence a file continues.
#include <QString>
#include <QStringList>

namespace qarpa {

struct PeriodoReferencia {
    QString codigo;        // "401", "402", "403", "901" or "999"
    QString Inicio;        // dd.mm.yyyy; empty for 901
    QString Fim;
    QString Filtro;        // the entry filter over CONDIA_TCE A, entity condition included
    QString nomeArquivo;   // "1QUADRIMESTRE.TXT", ...
    QString anterior;      // empty when the file starts its own numbering
};

// The period of a code for an exercise year and an entity (0: consolidated).
// The year goes into the filter's date literals, so it must be a four-digit
// number. Raises ErroConversao for an unknown code or a bad year.
PeriodoReferencia DefinePeriodo(const QString& codigo, const QString& ano, int entidade);

// The file name of a period code ("1QUADRIMESTRE.TXT" for "401"); empty for
// an unknown code.
QString NomeArquivoReferencia(const QString& codigo);
// The period code of a file name, compared without case as Windows does;
// empty for a name that is no period's.
QString ReferenciaDoArquivo(const QString& nomeArquivo);

// The code of a period list item: its first three characters.
QString CodigoReferencia(const QString& itemReferencia);

// The items of the period list, "401 - 1º QUADRIMESTRE" to "999 - BALANÇO GERAL".
const QStringList& ItensReferencia();
// The item of a period code; empty for an unknown code.
QString ItemReferencia(const QString& codigo);

}  // namespace qarpa
