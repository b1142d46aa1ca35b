#pragma once
// The printed frame shared by the map of laws and decrees and the transfers
// report: A4 landscape, margins of 6.35 mm; on every page the heading region
// (logo, the body or entity with address and CNPJ, "CONSOLIDADO", "Página N
// de M"), the title, the period and the column heading in a light green box;
// one ruled line per record; after the last, "TOTAIS" with the column sums
// and the blank signature places.
#include "common/Decimal.h"
#include "reports/calculo/CabecalhoEntidade.h"
#include "reports/motor/Layout.h"

#include <span>
#include <vector>

namespace qarpa::relatorio {

struct ColunaTabela {
    QString campo;
    double esquerda;
    double largura;
    Alinhamento alinhamento;
    QString campoSublinhado = {};  // underlined on the records where this field is not empty
};

struct TabelaEntidade {
    // Left to right, without gaps; the amounts come last.
    std::vector<ColunaTabela> colunas;
    int primeiraColunaValor = 0;
    // The column heading: its height and its texts and inner rules, placed
    // from the top of the heading box.
    double alturaCabecalho = 0;
    std::vector<Item> cabecalho;
};

inline constexpr double LarguraTabela = 284.0;

// Sets where the amounts start and appends their columns, right-aligned,
// each so wide, the last up to the table's right edge.
void AcrescentaColunasValor(TabelaEntidade& tabela, std::span<const char* const> campos, double esquerda,
                            double largura);
// The right edge of a column.
double Direita(const TabelaEntidade& tabela, size_t coluna);
inline constexpr double FonteDetalhe = 8;
inline constexpr double FonteTituloColuna = 7;

// The sums go in the order of the amount columns. Without lines the page
// shows the engine's no-data text under the heading, and no totals.
Layout LayoutEntidade(const CabecalhoEntidade& cabecalho, const TabelaEntidade& tabela,
                      const std::vector<Decimal>& totais, bool semLinhas);

}  // namespace qarpa::relatorio
