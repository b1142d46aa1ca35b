// Record 010, "010 - Ordenadores/Contadores": one per responsible person.
// INICIO_PERIODO, FIM_PERIODO and DATAEMISSAO come already as DDMMYYYY.
#include "export/formato/Layouts.h"

#include <array>

namespace qarpa {
namespace {

using enum TipoCampoLayout;

constexpr std::array<CampoLayout, 25> campos{{
    {1, 1, 3, Fixo, TipoRegistro("010")},
    {2, 4, 10, I, NumeroLinha()},
    {3, 14, 1, S, Brancos()},
    {4, 15, 1, S, ValorNomeado("ESFERA")},
    {5, 16, 10, I, ValorNomeado("CODUOQAR")},
    {6, 26, 11, I, ValorNomeado("CPF")},
    {7, 37, 8, S, ValorNomeado("INICIO_PERIODO")},
    {8, 45, 8, S, ValorNomeado("FIM_PERIODO")},
    {9, 53, 1, ComoGravado, ValorNomeado("TIPO")},
    {10, 54, 50, S, ValorNomeado("NOME")},
    {11, 104, 30, S, ValorNomeado("CARGO")},
    {12, 134, 20, I, ValorNomeado("IDENTIDADE")},
    {13, 154, 20, S, ValorNomeado("ORGAOEMISSOR")},
    {14, 174, 8, S, ValorNomeado("DATAEMISSAO")},
    {15, 182, 50, S, ValorNomeado("ENDERECO")},
    {16, 232, 20, S, ValorNomeado("BAIRRO")},
    {17, 252, 20, S, ValorNomeado("CIDADE")},
    {18, 272, 8, I, ValorNomeado("CEP")},
    {19, 280, 2, S, ValorNomeado("UF")},
    {20, 282, 10, I, ValorNomeado("FONERESIDENCIAL")},
    {21, 292, 10, I, ValorNomeado("FONECOMERCIAL")},
    {22, 302, 10, I, ValorNomeado("CELULAR")},
    {23, 312, 100, S, ValorNomeado("EMAIL")},
    {24, 412, 788, S, Brancos()},
    {25, 1200, 1, S, FimRegistro()},
}};

}  // namespace

const LayoutRegistro Layout010{"010", campos};

}  // namespace qarpa
