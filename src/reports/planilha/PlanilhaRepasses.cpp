#include "reports/calculo/TitulosColunas.h"
#include "reports/planilha/PlanilhasRelatorios.h"

namespace qarpa::relatorio {
namespace {

QStringList Colunas() {
    const TitulosRepasses& titulos = TitulosColunasRepasses();
    QStringList colunas{titulos.mes, JuntaTitulos({titulos.orgao, titulos.entidade})};
    for (const char* campo : CamposValorRepasse) colunas << QString::fromLatin1(campo);
    return colunas;
}

}  // namespace

Planilha PlanilhaRepasses(const Repasses& repasses, const PeriodoRelatorio& periodo) {
    const CabecalhoEntidade& cabecalho = repasses.cabecalho;
    Planilha planilha{CabecalhoPlanilha(cabecalho.titulo, periodo, cabecalho.nome, cabecalho.consolidado), Colunas(), {}};
    for (const LinhaRepasse& linha : repasses.linhas) {
        LinhaPlanilha& saida = planilha.linhas.emplace_back();
        saida.tipo = QString::fromUtf8("Mês");
        saida.celulas = {linha.mes, linha.orgao};
        saida.celulas.insert(saida.celulas.end(), linha.valores.begin(), linha.valores.end());
    }
    if (!repasses.linhas.empty()) planilha.linhas.push_back(LinhaTotais(2, repasses.totais));
    return planilha;
}

}  // namespace qarpa::relatorio
