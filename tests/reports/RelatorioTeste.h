#pragma once
// Fixture databases and a data module for the report computations, with a
// look at single values of the host database.
#include "../data/DataModuleTeste.h"
#include "common/Decimal.h"

#include <QString>
#include <optional>

namespace qarpa::teste {

class RelatorioTeste : public DataModuleTeste {
protected:
    // The first column of the first row; nullopt for NULL or no row.
    std::optional<QString> le(const QString& sql);
};

// An optional amount as "1234.50" (two decimals, a dot), "" when empty, for
// compact comparisons.
QString Valor(const std::optional<Decimal>& valor);

}  // namespace qarpa::teste
