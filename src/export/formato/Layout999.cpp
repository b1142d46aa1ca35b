// Record 999, "999 - Indicador de Fim de Arquivo": its sequence number is the
// number of lines of the file.
#include "export/formato/Layouts.h"

#include <array>

namespace qarpa {
namespace {

using enum TipoCampoLayout;

constexpr std::array<CampoLayout, 4> campos{{
    {1, 1, 3, Fixo, TipoRegistro("999")},
    {2, 4, 10, I, NumeroLinha()},
    {3, 14, 1186, S, Brancos()},
    {4, 1200, 1, Fixo, FimRegistro()},
}};

}  // namespace

const LayoutRegistro Layout999{"999", campos};

}  // namespace qarpa
