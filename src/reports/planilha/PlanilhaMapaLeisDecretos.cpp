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
    // The decrees, then their totals when there is one.
    return {CabecalhoPlanilha(cabecalho.titulo, periodo, cabecalho.nome, cabecalho.consolidado), Colunas(),
            mapa.linhas.empty() ? 0 : mapa.linhas.size() + 1, [&mapa](size_t indice, LinhaPlanilha& saida) {
                if (indice == mapa.linhas.size()) return PreencheTotais(saida, 5, mapa.totais);
                const LinhaMapa& linha = mapa.linhas[indice];
                saida.tipo = QStringLiteral("Decreto");
                saida.celulas = {linha.codaudesp, linha.lei, linha.dtlei, linha.decreto, linha.dtlan};
                for (const std::optional<Decimal>& valor : linha.valores)
                    saida.celulas.push_back(valor ? CelulaPlanilha(*valor) : CelulaPlanilha(QString()));
            }};
}

}  // namespace qarpa::relatorio
