#include "reports/layouts/LayoutMapaLeisDecretos.h"

#include "reports/layouts/ItensLayout.h"
#include "reports/layouts/LayoutEntidade.h"
#include "reports/calculo/TitulosColunas.h"

namespace qarpa::relatorio {
namespace {

// Column edges: ÓRGÃO, law number and date, decree number and date, then
// the eight amounts, wide enough for -999.999.999,99 and for ten-digit totals.
constexpr double Lei = 14.0;
constexpr double DataLei = 27.0;
constexpr double Decreto = 43.0;
constexpr double DataDecreto = 56.0;
constexpr double PrimeiroValor = 72.0;
constexpr double LarguraValor = 26.5;

constexpr double AlturaCabecalho = 14.0;
constexpr double Nivel2 = 4.7;  // from the top of the heading box
constexpr double Nivel3 = 9.3;

// The amount headings wrap onto this many lines.
constexpr std::array<int, ColunasMapa> LinhasTituloValor = {1, 1, 1, 1, 2, 1, 2, 2};

double XValor(int coluna)
{
    return PrimeiroValor + coluna * LarguraValor;
}

double DireitaValor(int coluna)
{
    return coluna + 1 < ColunasMapa ? XValor(coluna + 1) : LarguraTabela;
}

// A heading text centred over [esquerda, direita], its lines centred between topo and fundo.
Item Titulo(const QString& texto, double esquerda, double direita, double topo, double fundo, int linhas = 1)
{
    const double alturaLinha = FonteTituloColuna * 0.3528 * 1.15;
    Item item = Rotulo({}, texto, {esquerda + 0.5, topo + (fundo - topo - linhas * alturaLinha) / 2, direita - esquerda - 1, 0},
                       Times(FonteTituloColuna, true), Alinhamento::Centro);
    item.quebra = linhas > 1;
    return item;
}

TabelaEntidade Tabela()
{
    TabelaEntidade tabela;
    const auto centro = Alinhamento::Centro;
    tabela.colunas = {{"CODAUDESP", 0, Lei, centro},
                      {"LEI", Lei, DataLei - Lei, centro, "SUBLINHADA"},
                      {"DTLEI", DataLei, Decreto - DataLei, centro},
                      {"DECRETO", Decreto, DataDecreto - Decreto, centro},
                      {"DTLAN", DataDecreto, PrimeiroValor - DataDecreto, centro}};
    AcrescentaColunasValor(tabela, CamposValorMapa, PrimeiroValor, LarguraValor);

    tabela.alturaCabecalho = AlturaCabecalho;
    auto& itens = tabela.cabecalho;
    const double fim = AlturaCabecalho;
    const TitulosMapa& titulos = TitulosColunasMapa();
    const double fonteRecursos = XValor(TitulosMapa::TiposCredito);
    itens.push_back(Titulo(titulos.orgao, 0, Lei, 0, fim));
    itens.push_back(Titulo(titulos.autorizacao, Lei, PrimeiroValor, 0, Nivel2));
    itens.push_back(Titulo(titulos.tipoCredito, PrimeiroValor, fonteRecursos, 0, Nivel2));
    itens.push_back(Titulo(titulos.fonteRecursos, fonteRecursos, LarguraTabela, 0, Nivel2));
    itens.push_back(Titulo(titulos.lei, Lei, Decreto, Nivel2, Nivel3));
    itens.push_back(Titulo(titulos.decreto, Decreto, PrimeiroValor, Nivel2, Nivel3));
    for (const auto& [esquerda, direita, texto] :
         {std::tuple{Lei, DataLei, &titulos.numero}, std::tuple{DataLei, Decreto, &titulos.data},
          std::tuple{Decreto, DataDecreto, &titulos.numero}, std::tuple{DataDecreto, PrimeiroValor, &titulos.data}})
        itens.push_back(Titulo(*texto, esquerda, direita, Nivel3, fim));
    for (int coluna = 0; coluna < ColunasMapa; ++coluna)
        itens.push_back(Titulo(titulos.valores[size_t(coluna)], XValor(coluna), DireitaValor(coluna), Nivel2, fim,
                               LinhasTituloValor[size_t(coluna)]));

    itens.push_back(Regra(Lei, Nivel2, LarguraTabela - Lei, 0));
    itens.push_back(Regra(Lei, Nivel3, PrimeiroValor - Lei, 0));
    for (double x : {Lei, PrimeiroValor, fonteRecursos}) itens.push_back(Regra(x, 0, 0, fim));
    itens.push_back(Regra(Decreto, Nivel2, 0, fim - Nivel2));
    for (int coluna = 1; coluna < ColunasMapa; ++coluna)
        if (coluna != TitulosMapa::TiposCredito) itens.push_back(Regra(XValor(coluna), Nivel2, 0, fim - Nivel2));
    for (double x : {DataLei, DataDecreto}) itens.push_back(Regra(x, Nivel3, 0, fim - Nivel3));
    return tabela;
}

}  // namespace

Layout LayoutMapaLeisDecretos(const MapaLeisDecretos& mapa)
{
    return LayoutEntidade(mapa.cabecalho, Tabela(), {mapa.totais.begin(), mapa.totais.end()}, mapa.linhas.empty());
}

ValorCampo DadosMapaLeisDecretos::valor(int registro, const QString& campo) const
{
    const LinhaMapa& linha = linhas_.at(size_t(registro));
    if (campo == QLatin1String("CODAUDESP")) return linha.codaudesp;
    if (campo == QLatin1String("LEI")) return linha.lei;
    if (campo == QLatin1String("DTLEI")) return linha.dtlei;
    if (campo == QLatin1String("DECRETO")) return linha.decreto;
    if (campo == QLatin1String("DTLAN")) return linha.dtlan;
    if (campo == QLatin1String("SUBLINHADA")) return linha.leiSublinhada ? QStringLiteral("S") : QString();
    for (int coluna = 0; coluna < ColunasMapa; ++coluna)
        if (campo == QLatin1String(CamposValorMapa[size_t(coluna)])) {
            const std::optional<Decimal>& valor = linha.valores[size_t(coluna)];
            return valor ? ValorCampo(*valor) : ValorCampo(QString());
        }
    return QString();
}

Documento DocumentoMapaLeisDecretos(const MapaLeisDecretos& mapa)
{
    return DocumentoMapaLeisDecretosPorPagina(mapa, {});
}

Documento DocumentoMapaLeisDecretosPorPagina(const MapaLeisDecretos& mapa, const AndamentoPaginas& andamento)
{
    return MontaDocumento(LayoutMapaLeisDecretos(mapa), DadosMapaLeisDecretos(mapa.linhas), andamento);
}

}  // namespace qarpa::relatorio
