#pragma once
// Read-only view of one row of a dataset, handed to filter predicates.
#include "data/dataset/DefCampo.h"

namespace qarpa {

class Dataset;

class Registro {
public:
    Registro(const Dataset& dataset, const Valores& valores) : dataset_(dataset), valores_(valores) {}

    Valor valor(const QString& campo) const;  // case-insensitive name
    const Valor& valor(int campo) const { return valores_.at(campo); }

private:
    const Dataset& dataset_;
    const Valores& valores_;
};

}  // namespace qarpa
