// Record 100, "100 - Registros de Lançamento": one per journal-entry line.
// Values named after the entry query's columns come from it; the others are
// worked out by the record writer: SEQUENCIA_CONTABIL, HISTOTCE_COMPLEM (its
// fallback included), FONTE_RECURSO, the tender fields LICITACAO_*, the two
// CPFs and NATUREZA_OU_RECEITA.
#include "export/Layouts.h"

#include <array>

namespace qarpa {
namespace {

using enum TipoCampo;

// The 66 fields run from column 1 to 1200 with no gap, each starting where the previous one ends:
// HISTOTCE_COMPLEM starts at 65 with width 300, so VALOR starts at 365. Changing a width means
// moving the start of every later field. SEQUENCIA_CONTABIL is the ten-column field that
// VerificaArquivo finds by name and checks for consecutive numbers, and its width matches the
// ten-digit limit MaiorSequenciaContabil. Field 14 is always the text "0". The blank field 65
// fills columns 1116 to 1199, ahead of the fixed "*" in column 1200.
constexpr std::array<CampoLayout, 66> campos{{
    {1, 1, 3, Fixo, Texto("100")},
    {2, 4, 10, I, NumeroLinha()},
    {3, 14, 1, S, Texto("")},
    {4, 15, 1, I, Valor("PODER")},
    {5, 16, 10, I, Valor("ORGAOQAR")},
    {6, 26, 10, I, Valor("SEQUENCIA_CONTABIL")},
    {7, 36, 8, D, Valor("DATA_LANCAMENTO")},
    {8, 44, 4, I, Valor("EVTCE")},
    {9, 48, 11, I, Valor("BALCO")},
    {10, 59, 1, S, Valor("OPERACAO")},
    {11, 60, 5, I, Valor("HISTOTCE")},
    {12, 65, 300, S, Valor("HISTOTCE_COMPLEM")},
    {13, 365, 15, V, Valor("VALOR")},
    {14, 380, 10, I, Texto("0")},
    {15, 390, 2, I, Valor("ESFERA")},
    {16, 392, 1, I, Valor("ADM")},
    {17, 393, 2, I, Valor("CDFUNCAO")},
    {18, 395, 3, I, Valor("CDSUBFUNCAO")},
    {19, 398, 4, I, Valor("CDPROGRAMA")},
    {20, 402, 100, S, Valor("NOME_PROGRAMA")},
    {21, 502, 4, I, Valor("CDPROJATIV")},
    {22, 506, 100, S, Valor("NOME_PROJATIV")},
    {23, 606, 10, I, Valor("FONTE_RECURSO")},
    {24, 616, 2, I, Valor("TIPO_ALTERACAO_ORC")},
    {25, 618, 10, S, Valor("LEI")},
    {26, 628, 8, D, Valor("DATA_LEI")},
    {27, 636, 10, S, Valor("DECRETO")},
    {28, 646, 8, D, Valor("DECRETO_DATA")},
    {29, 654, 10, S, Valor("NUMERO_DOCUMENTO")},
    {30, 664, 2, I, Valor("NDOC_TIPO")},
    {31, 666, 14, I, Valor("FORN_IDENT")},
    {32, 680, 50, S, Valor("NOME_FORNEC")},
    {33, 730, 1, I, Valor("TPEM_NDOC")},
    {34, 731, 2, I, Valor("MODALIDADE")},
    {35, 733, 1, I, Valor("LICITACAO_TIPO")},
    {36, 734, 15, S, Valor("LICITACAO_PROCESSO")},
    {37, 749, 8, D, Valor("LICITACAO_DATALIC")},
    {38, 757, 100, S, Valor("LICITACAO_RESUMO_OBJETO")},
    {39, 857, 1, I, Valor("LICITACAO_TIPO_APURACAO")},
    {40, 858, 1, I, Valor("LICITACAO_TIPOPUBL")},
    {41, 859, 8, D, Valor("LICITACAO_DTPUB")},
    {42, 867, 15, V, Valor("LICITACAO_VALORADJUDIC")},
    {43, 882, 2, I, Valor("TIPO_DOC_FISCAL")},
    {44, 884, 5, S, Valor("SERIE_NOTA")},
    {45, 889, 10, I, Valor("NUMERO_NOTA")},
    {46, 899, 8, D, Valor("DATA_NOTA")},
    {47, 907, 15, V, Valor("ICMS_NOTA")},
    {48, 922, 15, V, Valor("ICMS_RETIDO")},
    {49, 937, 2, S, Valor("SERIE_SELO")},
    {50, 939, 10, I, Valor("NUMERO_SELO")},
    {51, 949, 6, I, Valor("PERIODO_REFERENCIA")},
    {52, 955, 4, I, Valor("CFOP")},
    {53, 959, 15, V, Valor("ISS_NOTA")},
    {54, 974, 15, V, Valor("INSS_NOTA")},
    {55, 989, 8, D, Valor("VALIDADE_NOTA")},
    {56, 997, 3, I, Valor("BANCO")},
    {57, 1000, 10, S, Valor("AGENCIA")},
    {58, 1010, 10, S, Valor("CONTA_XML")},
    {59, 1020, 1, I, Valor("DOC_FIN")},
    {60, 1021, 15, S, Valor("DOC_FIN_TIPO")},
    {61, 1036, 11, I, Valor("CPF_ORDENADOR")},
    {62, 1047, 11, I, Valor("CPF_CONTADOR")},
    {63, 1058, 10, S, Valor("NATUREZA_OU_RECEITA")},
    {64, 1068, 48, S, Valor("LICITACAO_CODTCE")},
    {65, 1116, 84, S, Texto("")},
    {66, 1200, 1, Fixo, Texto("*")},
}};

}  // namespace

// Pairs the type code "100" with the table; the file checker takes its field checker for record
// 100 from this object.
const LayoutRegistro Layout100{"100", campos};

}  // namespace qarpa
