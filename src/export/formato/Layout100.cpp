// Record 100, "100 - Registros de Lançamento": one per journal-entry line.
// Values named after the entry query's columns come from it; the others are
// worked out by the record writer: SEQUENCIA_CONTABIL, HISTOTCE_COMPLEM (its
// fallback included), FONTE_RECURSO, the tender fields LICITACAO_*, the two
// CPFs and NATUREZA_OU_RECEITA.
#include "export/formato/Layouts.h"

#include <array>

namespace qarpa {
namespace {

using enum TipoCampoLayout;

constexpr std::array<CampoLayout, 66> campos{{
    {1, 1, 3, Fixo, TipoRegistro("100")},
    {2, 4, 10, I, NumeroLinha()},
    {3, 14, 1, S, Brancos()},
    {4, 15, 1, I, ValorNomeado("PODER")},
    {5, 16, 10, I, ValorNomeado("ORGAOQAR")},
    {6, 26, 10, I, ValorNomeado("SEQUENCIA_CONTABIL")},
    {7, 36, 8, D, ValorNomeado("DATA_LANCAMENTO")},
    {8, 44, 4, I, ValorNomeado("EVTCE")},
    {9, 48, 11, I, ValorNomeado("BALCO")},
    {10, 59, 1, S, ValorNomeado("OPERACAO")},
    {11, 60, 5, I, ValorNomeado("HISTOTCE")},
    {12, 65, 300, S, ValorNomeado("HISTOTCE_COMPLEM")},
    {13, 365, 15, V, ValorNomeado("VALOR")},
    {14, 380, 10, I, Constante("0", "ZEROS")},
    {15, 390, 2, I, ValorNomeado("ESFERA")},
    {16, 392, 1, I, ValorNomeado("ADM")},
    {17, 393, 2, I, ValorNomeado("CDFUNCAO")},
    {18, 395, 3, I, ValorNomeado("CDSUBFUNCAO")},
    {19, 398, 4, I, ValorNomeado("CDPROGRAMA")},
    {20, 402, 100, S, ValorNomeado("NOME_PROGRAMA")},
    {21, 502, 4, I, ValorNomeado("CDPROJATIV")},
    {22, 506, 100, S, ValorNomeado("NOME_PROJATIV")},
    {23, 606, 10, I, ValorNomeado("FONTE_RECURSO")},
    {24, 616, 2, I, ValorNomeado("TIPO_ALTERACAO_ORC")},
    {25, 618, 10, S, ValorNomeado("LEI")},
    {26, 628, 8, D, ValorNomeado("DATA_LEI")},
    {27, 636, 10, S, ValorNomeado("DECRETO")},
    {28, 646, 8, D, ValorNomeado("DECRETO_DATA")},
    {29, 654, 10, S, ValorNomeado("NUMERO_DOCUMENTO")},
    {30, 664, 2, I, ValorNomeado("NDOC_TIPO")},
    {31, 666, 14, I, ValorNomeado("FORN_IDENT")},
    {32, 680, 50, S, ValorNomeado("NOME_FORNEC")},
    {33, 730, 1, I, ValorNomeado("TPEM_NDOC")},
    {34, 731, 2, I, ValorNomeado("MODALIDADE")},
    {35, 733, 1, I, ValorNomeado("LICITACAO_TIPO")},
    {36, 734, 15, S, ValorNomeado("LICITACAO_PROCESSO")},
    {37, 749, 8, D, ValorNomeado("LICITACAO_DATALIC")},
    {38, 757, 100, S, ValorNomeado("LICITACAO_RESUMO_OBJETO")},
    {39, 857, 1, I, ValorNomeado("LICITACAO_TIPO_APURACAO")},
    {40, 858, 1, I, ValorNomeado("LICITACAO_TIPOPUBL")},
    {41, 859, 8, D, ValorNomeado("LICITACAO_DTPUB")},
    {42, 867, 15, V, ValorNomeado("LICITACAO_VALORADJUDIC")},
    {43, 882, 2, I, ValorNomeado("TIPO_DOC_FISCAL")},
    {44, 884, 5, S, ValorNomeado("SERIE_NOTA")},
    {45, 889, 10, I, ValorNomeado("NUMERO_NOTA")},
    {46, 899, 8, D, ValorNomeado("DATA_NOTA")},
    {47, 907, 15, V, ValorNomeado("ICMS_NOTA")},
    {48, 922, 15, V, ValorNomeado("ICMS_RETIDO")},
    {49, 937, 2, S, ValorNomeado("SERIE_SELO")},
    {50, 939, 10, I, ValorNomeado("NUMERO_SELO")},
    {51, 949, 6, I, ValorNomeado("PERIODO_REFERENCIA")},
    {52, 955, 4, I, ValorNomeado("CFOP")},
    {53, 959, 15, V, ValorNomeado("ISS_NOTA")},
    {54, 974, 15, V, ValorNomeado("INSS_NOTA")},
    {55, 989, 8, D, ValorNomeado("VALIDADE_NOTA")},
    {56, 997, 3, I, ValorNomeado("BANCO")},
    {57, 1000, 10, S, ValorNomeado("AGENCIA")},
    {58, 1010, 10, S, ValorNomeado("CONTA_XML")},
    {59, 1020, 1, I, ValorNomeado("DOC_FIN")},
    {60, 1021, 15, S, ValorNomeado("DOC_FIN_TIPO")},
    {61, 1036, 11, I, ValorNomeado("CPF_ORDENADOR")},
    {62, 1047, 11, I, ValorNomeado("CPF_CONTADOR")},
    {63, 1058, 10, S, ValorNomeado("NATUREZA_OU_RECEITA")},
    {64, 1068, 48, S, ValorNomeado("LICITACAO_CODTCE")},
    {65, 1116, 84, S, Brancos()},
    {66, 1200, 1, Fixo, FimRegistro()},
}};

}  // namespace

const LayoutRegistro Layout100{"100", campos};

}  // namespace qarpa
