/*
 * Lays out RREO Annex VII as a spreadsheet, one row per calculated line. The rows are read by
 * reference from the report when the writer asks for them. The column titles take the y1 legend.
 * No totals row is added here: a total is a line of the calculation itself, told apart by its
 * group.
 */
#include "reports/calculo/TitulosColunas.h"
#include "reports/planilha/PlanilhasRelatorios.h"

namespace qarpa::relatorio {
namespace {

// Groups 1, 2 and 9 name their kind; any other group is taken as a total line.
QString TipoLinha(int grupo) {
    switch (grupo) {
    case 1: return QStringLiteral("Poder");
    case 2: return QString::fromUtf8("Órgão");
    case 9: return QString::fromUtf8("Intra-orçamentário");
    default: return TipoLinhaTotal;
    }
}

std::vector<ColunaPlanilha> Colunas(const QString& y1) {
    const TitulosRREO07 titulos = TitulosColunasRREO07(y1);
    std::vector<ColunaPlanilha> colunas{
        {JuntaTitulos({titulos.poderOrgao, QString::fromUtf8("CÓDIGO")}), TipoColuna::Codigo},
        {JuntaTitulos({titulos.poderOrgao, QStringLiteral("NOME")}), TipoColuna::Texto}};
    // Both blocks repeat the same titles, and the first Inscritas of them also carry the enrolled
    // heading between block and title. With k titles the sheet has 2 + 2k columns.
    for (const QString& bloco : {titulos.processados, titulos.naoProcessados})
        for (size_t i = 0; i < titulos.bloco.size(); ++i)
            colunas.push_back({JuntaTitulos(i < TitulosRREO07::Inscritas
                                                ? QStringList{bloco, titulos.inscritos, titulos.bloco[i]}
                                                : QStringList{bloco, titulos.bloco[i]}),
                               TipoColuna::Valor});
    return colunas;
}

}  // namespace

Planilha PlanilhaRREO07(const RelatorioRREO07& relatorio, const PeriodoRelatorio& periodo) {
    const std::vector<LinhaRREO07>& linhas = relatorio.calculo.linhas;
    return {QStringLiteral("RREO - Anexo VII"), CabecalhoPlanilha(TituloRREO07, periodo, relatorio.legendas.cli1, false), Colunas(relatorio.legendas.y1),
            linhas.size(), [&linhas](size_t indice, LinhaPlanilha& saida) {
                const LinhaRREO07& linha = linhas[indice];
                saida.tipo = TipoLinha(linha.GRUPO);
                // The name loses its indentation; the amounts follow in the column order built
                // above.
                saida.celulas = {linha.ORGAO, SemRecuo(linha.NOME)};
                saida.celulas.insert(saida.celulas.end(), linha.valores.begin(), linha.valores.end());
            }};
}

}  // namespace qarpa::relatorio
