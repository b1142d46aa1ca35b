/*
 * Lays out the financial transfers as a spreadsheet: one row per month line of the report, read by
 * reference when the writer asks for it. A totals row follows at the index equal to the number of
 * lines.
 */
#include "reports/calculo/TitulosColunas.h"
#include "reports/planilha/PlanilhasRelatorios.h"

namespace qarpa::relatorio {
namespace {

std::vector<ColunaPlanilha> Colunas() {
    const TitulosRepasses& titulos = TitulosColunasRepasses();
    std::vector<ColunaPlanilha> colunas{{titulos.mes, TipoColuna::Texto},
                                        {JuntaTitulos({titulos.orgao, titulos.entidade}), TipoColuna::Texto}};
    // There is one amount column per name in CamposValorRepasse, titled with the name as written
    // there.
    for (const char* campo : CamposValorRepasse) colunas.push_back({QString::fromLatin1(campo), TipoColuna::Valor});
    return colunas;
}

}  // namespace

Planilha PlanilhaRepasses(const Repasses& repasses, const PeriodoRelatorio& periodo) {
    const CabecalhoEntidade& cabecalho = repasses.cabecalho;
    // The months, then their totals when there is one.
    return {QString::fromUtf8("Transferências Financeiras"), CabecalhoPlanilha(cabecalho.titulo, periodo, cabecalho.nome, cabecalho.consolidado), Colunas(),
            repasses.linhas.empty() ? 0 : repasses.linhas.size() + 1, [&repasses](size_t indice, LinhaPlanilha& saida) {
                // 2 is the count of text columns, month and entity, before the amounts.
                if (indice == repasses.linhas.size()) return PreencheTotais(saida, 2, repasses.totais);
                const LinhaRepasse& linha = repasses.linhas[indice];
                saida.tipo = QStringLiteral("Mês");
                saida.celulas = {linha.mes, linha.orgao};
                saida.celulas.insert(saida.celulas.end(), linha.valores.begin(), linha.valores.end());
            }};
}

}  // namespace qarpa::relatorio
