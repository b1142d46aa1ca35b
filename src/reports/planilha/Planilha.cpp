/*
 * Builds the pieces every spreadsheet format shares (the lines above the table, joined headings,
 * the totals row, names without their indent) and hands the writing to the CSV or the workbook
 * writer.
 */
#include "reports/planilha/Planilha.h"

#include "reports/planilha/PlanilhaCsv.h"
#include "reports/planilha/PlanilhaXlsx.h"

namespace qarpa::relatorio {

std::vector<QStringList> CabecalhoPlanilha(const QString& titulo, const PeriodoRelatorio& periodo,
                                           const QString& entidade, bool consolidado) {
    QStringList linhaEntidade{QStringLiteral("Entidade"), entidade};
    if (consolidado) linhaEntidade << QStringLiteral("CONSOLIDADO");
    return {{titulo},
            {QString::fromUtf8("Período"), DataComBarras(periodo.DT1), DataComBarras(periodo.DT2)},
            linhaEntidade};
}

QString JuntaTitulos(const QStringList& niveis) {
    return niveis.join(QStringLiteral(" - "));
}

void PreencheTotais(LinhaPlanilha& linha, int colunasTexto, std::span<const Decimal> totais) {
    linha.tipo = TipoLinhaTotal;
    // The reused row is overwritten: for example, two text columns and three totals give five
    // cells, empty, empty, then the three amounts.
    linha.celulas.assign(size_t(colunasTexto), QString());
    linha.celulas.insert(linha.celulas.end(), totais.begin(), totais.end());
}

QString SemRecuo(const QString& nome) {
    qsizetype inicio = 0;
    while (inicio < nome.size() && nome[inicio] == QLatin1Char(' ')) ++inicio;
    return nome.mid(inicio);
}

void GravaPlanilha(const Planilha& planilha, const QString& arquivo, const std::function<bool()>& cancelado) {
    // Any name not ending in .csv, including one without an extension, is written as a workbook.
    if (arquivo.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        GravaCsv(planilha, arquivo, cancelado);
    else
        GravaXlsx(planilha, arquivo, cancelado);
}

}  // namespace qarpa::relatorio
