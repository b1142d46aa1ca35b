#include "reports/calculo/TitulosColunas.h"
#include "reports/planilha/PlanilhasRelatorios.h"

namespace qarpa::relatorio {
namespace {

QStringList Colunas() {
    const TitulosMapa& titulos = TitulosColunasMapa();
    QStringList colunas{titulos.orgao};
    for (const QString& ato : {titulos.lei, titulos.decreto})
        for (const QString& parte : {titulos.numero, titulos.data})
            colunas << JuntaTitulos({titulos.autorizacao, ato, parte});
    for (size_t i = 0; i < titulos.valores.size(); ++i)
        colunas << JuntaTitulos({int(i) < TitulosMapa::TiposCredito ? titulos.tipoCredito : titulos.fonteRecursos,
                                 titulos.valores[i]});
    return colunas;
}

}  // namespace

Planilha PlanilhaMapaLeisDecretos(const MapaLeisDecretos& mapa, const PeriodoRelatorio& periodo) {
    const CabecalhoEntidade& cabecalho = mapa.cabecalho;
    Planilha planilha{CabecalhoPlanilha(cabecalho.titulo, periodo, cabecalho.nome, cabecalho.consolidado), Colunas(), {}};
    planilha.linhas.reserve(mapa.linhas.size() + 1);
    for (const LinhaMapa& linha : mapa.linhas) {
        LinhaPlanilha& saida = planilha.linhas.emplace_back();
        saida.tipo = QStringLiteral("Decreto");
        saida.celulas = {linha.codaudesp, linha.lei, linha.dtlei, linha.decreto, linha.dtlan};
        for (const std::optional<Decimal>& valor : linha.valores)
            saida.celulas.push_back(valor ? CelulaPlanilha(*valor) : CelulaPlanilha(QString()));
    }
    if (!mapa.linhas.empty()) planilha.linhas.push_back(LinhaTotais(5, mapa.totais));
    return planilha;
}

}  // namespace qarpa::relatorio
