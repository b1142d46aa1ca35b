#include "export/lancamentos/DevolveCodre.h"

namespace qarpa {

bool DEVOLVE_CODRE(QString& /*codigo*/)
{
    return true;
}

}  // namespace qarpa
