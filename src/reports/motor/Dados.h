#pragma once
// The records a report prints, in print order: plain rows seen through field
// names. A text prints as it stands; an amount prints as "#,0.00;-#,0.00".
#include "common/Decimal.h"

#include <QString>
#include <variant>

namespace qarpa::relatorio {

using ValorCampo = std::variant<QString, Decimal>;

class Dados {
public:
    virtual ~Dados() = default;
    virtual int quantidade() const = 0;
    // An unknown field reads as an empty text.
    virtual ValorCampo valor(int registro, const QString& campo) const = 0;
};

}  // namespace qarpa::relatorio
