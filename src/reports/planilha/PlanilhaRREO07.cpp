#include "reports/calculo/TitulosColunas.h"
#include "reports/planilha/PlanilhasRelatorios.h"

namespace qarpa::relatorio {
namespace {

QString TipoLinha(int grupo) {
    switch (grupo) {
    case 1: return QStringLiteral("Poder");
    case 2: return QString::fromUtf8("Órgão");
    case 9: return QString::fromUtf8("Intra-orçamentário");
    default: return QStringLiteral("Total");
    }
}

QStringList Colunas(const QString& y1) {
    const TitulosRREO07 titulos = TitulosColunasRREO07(y1);
    QStringList colunas{titulos.poderOrgao, titulos.poderOrgao};
    for (const QString& bloco : {titulos.processados, titulos.naoProcessados})
        for (size_t i = 0; i < titulos.bloco.size(); ++i)
            colunas << JuntaTitulos(i < TitulosRREO07::Inscritas ? QStringList{bloco, titulos.inscritos, titulos.bloco[i]}
                                                                  : QStringList{bloco, titulos.bloco[i]});
    return colunas;
}

}  // namespace

Planilha PlanilhaRREO07(const RelatorioRREO07& relatorio, const PeriodoRelatorio& periodo) {
    Planilha planilha{CabecalhoPlanilha(TituloRREO07, periodo, relatorio.legendas.cli1, false),
                      Colunas(relatorio.legendas.y1), {}};
    planilha.linhas.reserve(relatorio.calculo.linhas.size());
    for (const LinhaRREO07& linha : relatorio.calculo.linhas) {
        LinhaPlanilha& saida = planilha.linhas.emplace_back();
        saida.tipo = TipoLinha(linha.GRUPO);
        saida.celulas = {linha.ORGAO, linha.NOME};
        saida.celulas.insert(saida.celulas.end(), linha.valores.begin(), linha.valores.end());
    }
    return planilha;
}

}  // namespace qarpa::relatorio
