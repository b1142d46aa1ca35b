// Record 010, "010 - Ordenadores/Contadores": one per responsible person.
// INICIO_PERIODO, FIM_PERIODO and DATAEMISSAO come already as DDMMYYYY.
#include "export/Layouts.h"

#include <array>

namespace qarpa {
namespace {

using enum TipoCampo;

// Each entry gives the field number, its first column counted from 1, its width, a TipoCampo and
// where its value comes from. The fields tile the line without gaps: each start is the previous
// start plus its width (CPF starts at 26 with width 11, so NOME's neighbour TIPO follows at 53
// after two 8-column dates). The blank filler at 412 with width 788 ends at 1199, which leaves
// column 1200 for the closing "*".
constexpr std::array<CampoLayout, 25> campos{{
    {1, 1, 3, Fixo, Texto("010")},
    {2, 4, 10, I, NumeroLinha()},
    {3, 14, 1, S, Texto("")},
    {4, 15, 1, S, Valor("ESFERA")},
    {5, 16, 10, I, Valor("CODUOQAR")},
    {6, 26, 11, I, Valor("CPF")},
    {7, 37, 8, S, Valor("INICIO_PERIODO")},
    {8, 45, 8, S, Valor("FIM_PERIODO")},
    {9, 53, 1, ComoGravado, Valor("TIPO")},
    {10, 54, 50, S, Valor("NOME")},
    {11, 104, 30, S, Valor("CARGO")},
    {12, 134, 20, I, Valor("IDENTIDADE")},
    {13, 154, 20, S, Valor("ORGAOEMISSOR")},
    {14, 174, 8, S, Valor("DATAEMISSAO")},
    {15, 182, 50, S, Valor("ENDERECO")},
    {16, 232, 20, S, Valor("BAIRRO")},
    {17, 252, 20, S, Valor("CIDADE")},
    {18, 272, 8, I, Valor("CEP")},
    {19, 280, 2, S, Valor("UF")},
    {20, 282, 10, I, Valor("FONERESIDENCIAL")},
    {21, 292, 10, I, Valor("FONECOMERCIAL")},
    {22, 302, 10, I, Valor("CELULAR")},
    {23, 312, 100, S, Valor("EMAIL")},
    {24, 412, 788, S, Texto("")},
    {25, 1200, 1, S, Texto("*")},
}};

}  // namespace

// Pairs the type code "010" with the table above; VerificaArquivo builds its field checker from
// this object.
const LayoutRegistro Layout010{"010", campos};

}  // namespace qarpa
