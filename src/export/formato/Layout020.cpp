// Record 020, "020 - Fontes de Recurso": one per budget allocation.
// CODIGO_FONTE is the source number (four digits at least) and FICHA (six).
#include "export/formato/Layouts.h"

#include <array>

namespace qarpa {
namespace {

using enum TipoCampoLayout;

constexpr std::array<CampoLayout, 9> campos{{
    {1, 1, 3, Fixo, TipoRegistro("020")},
    {2, 4, 10, I, NumeroLinha()},
    {3, 14, 1, S, Brancos()},
    {4, 15, 1, I, ValorNomeado("ESFERA")},
    {5, 16, 10, I, ValorNomeado("CODQAR")},
    {6, 26, 10, I, ValorNomeado("CODIGO_FONTE")},
    {7, 36, 60, S, ValorNomeado("DESCRICAO")},
    {8, 96, 1104, S, Brancos()},
    {9, 1200, 1, Fixo, FimRegistro()},
}};

}  // namespace

const LayoutRegistro Layout020{"020", campos};

}  // namespace qarpa
