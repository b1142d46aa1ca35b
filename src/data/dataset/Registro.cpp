#include "data/dataset/Registro.h"

#include "data/dataset/Dataset.h"

namespace qarpa {

Valor Registro::valor(const QString& campo) const
{
    return valores_.at(dataset_.indiceCampoExistente(campo));
}

}  // namespace qarpa
