/*
 * Lays out the laws-and-decrees map as a spreadsheet. Colunas fixes the titles and kinds, and the
 * returned function fills one row per index when the writer asks for it. That function reads the
 * map by reference, so the map must outlive the Planilha. The index just past the last decree is
 * the totals row.
 */
#include "reports/calculo/TitulosColunas.h"
#include "reports/planilha/PlanilhasRelatorios.h"

namespace qarpa::relatorio {
namespace {

std::vector<ColunaPlanilha> Colunas() {
    const TitulosMapa& titulos = TitulosColunasMapa();
    std::vector<ColunaPlanilha> colunas{{titulos.orgao, TipoColuna::Codigo}};
    for (const QString& ato : {titulos.lei, titulos.decreto}) {
        // Each act gets a number column and then a date column, law before decree, in the same
        // order as the cells filled below.
        colunas.push_back({JuntaTitulos({titulos.autorizacao, ato, titulos.numero}), TipoColuna::Codigo});
        colunas.push_back({JuntaTitulos({titulos.autorizacao, ato, titulos.data}), TipoColuna::Data});
    }
    for (size_t i = 0; i < titulos.valores.size(); ++i)
        colunas.push_back({JuntaTitulos({int(i) < TitulosMapa::TiposCredito ? titulos.tipoCredito : titulos.fonteRecursos,
                                         titulos.valores[i]}),
                           TipoColuna::Valor});
    return colunas;
}

}  // namespace

Planilha PlanilhaMapaLeisDecretos(const MapaLeisDecretos& mapa, const PeriodoRelatorio& periodo) {
    const CabecalhoEntidade& cabecalho = mapa.cabecalho;
    // The decrees, then their totals when there is one.
    return {QStringLiteral("Mapa de Leis e Decretos"), CabecalhoPlanilha(cabecalho.titulo, periodo, cabecalho.nome, cabecalho.consolidado), Colunas(),
            mapa.linhas.empty() ? 0 : mapa.linhas.size() + 1, [&mapa](size_t indice, LinhaPlanilha& saida) {
                // 5 is the count of code and date columns before the amounts.
                if (indice == mapa.linhas.size()) return PreencheTotais(saida, 5, mapa.totais);
                const LinhaMapa& linha = mapa.linhas[indice];
                saida.tipo = QStringLiteral("Decreto");
                saida.celulas = {linha.codaudesp, linha.lei, linha.dtlei, linha.decreto, linha.dtlan};
                for (const std::optional<Decimal>& valor : linha.valores)
                    saida.celulas.push_back(valor ? CelulaPlanilha(*valor) : CelulaPlanilha(QString()));
            }};
}

}  // namespace qarpa::relatorio
