#pragma once
// What the post-error handler needs from the host database: throw-away
// connections to the database of the configured year. The data module
// implements it over the real database; the rules only run fixed SELECTs.
#include <QHash>
#include <QString>
#include <memory>

namespace qarpa {

// One row: column name -> value as text; NULL reads as an empty text.
using LinhaConsulta = QHash<QString, QString>;

// Open while the object lives; destroying it releases the connection and
// its queries.
class ConexaoDescartavel {
public:
    virtual ~ConexaoDescartavel() = default;
    // The first row of a SELECT, or an empty row when it returns none.
    // Throws on any database error.
    virtual LinhaConsulta PrimeiraLinha(const QString& sql) = 0;
};

class ConsultasErro {
public:
    virtual ~ConsultasErro() = default;
    // Connects the way the database probe does: client library from the
    // settings, database Retorna_Caminho("B") + "MORV" + year + ".FDB" with
    // the year from the settings. Throws when it cannot connect.
    virtual std::unique_ptr<ConexaoDescartavel> AbreConexaoDescartavel() = 0;
};

}  // namespace qarpa
