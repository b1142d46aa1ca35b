#include "reports/layouts/LayoutRepasses.h"

#include "reports/layouts/ItensLayout.h"
#include "reports/layouts/LayoutEntidade.h"
#include "reports/calculo/TitulosColunas.h"

namespace qarpa::relatorio {
namespace {

constexpr double Orgao = 12.0;
constexpr double PrimeiroValor = 52.0;
constexpr double LarguraValor = 29.0;
constexpr double AlturaCabecalho = 9.0;

Item Titulo(const QString& texto, double esquerda, double direita, double topo)
{
    return Rotulo({}, texto, {esquerda + 0.5, topo, direita - esquerda - 1, 0}, Times(FonteTituloColuna + 1, true),
                  Alinhamento::Centro);
}

TabelaEntidade Tabela()
{
    TabelaEntidade tabela;
    tabela.colunas = {{"MES", 0, Orgao, Alinhamento::Centro},
                      {"ORGAO", Orgao, PrimeiroValor - Orgao, Alinhamento::Esquerda}};
    AcrescentaColunasValor(tabela, CamposValorRepasse, PrimeiroValor, LarguraValor);

    tabela.alturaCabecalho = AlturaCabecalho;
    auto& itens = tabela.cabecalho;
    const double umaLinha = (AlturaCabecalho - 3.3) / 2;
    const TitulosRepasses& titulos = TitulosColunasRepasses();
    itens.push_back(Titulo(titulos.mes, 0, Orgao, umaLinha));
    itens.push_back(Titulo(titulos.orgao, Orgao, PrimeiroValor, 1.0));
    itens.push_back(Titulo(titulos.entidade, Orgao, PrimeiroValor, 4.8));
    for (size_t coluna = size_t(tabela.primeiraColunaValor); coluna < tabela.colunas.size(); ++coluna)
        itens.push_back(Titulo(tabela.colunas[coluna].campo, tabela.colunas[coluna].esquerda, Direita(tabela, coluna),
                               umaLinha));
    for (const ColunaTabela& coluna : tabela.colunas)
        if (coluna.esquerda > 0) itens.push_back(Regra(coluna.esquerda, 0, 0, AlturaCabecalho));
    return tabela;
}

}  // namespace

Layout LayoutRepasses(const Repasses& repasses)
{
    return LayoutEntidade(repasses.cabecalho, Tabela(), {repasses.totais.begin(), repasses.totais.end()},
                                   repasses.linhas.empty());
}

ValorCampo DadosRepasses::valor(int registro, const QString& campo) const
{
    const LinhaRepasse& linha = linhas_.at(size_t(registro));
    if (campo == QLatin1String("MES")) return linha.mes;
    // The printed report keeps its dataset's field width; the spreadsheets carry the whole name.
    if (campo == QLatin1String("ORGAO")) return linha.orgao.left(LarguraOrgaoImpresso);
    for (int coluna = 0; coluna < ColunasRepasse; ++coluna)
        if (campo == QLatin1String(CamposValorRepasse[size_t(coluna)])) return linha.valores[size_t(coluna)];
    return QString();
}

Documento DocumentoRepasses(const Repasses& repasses)
{
    return DocumentoRepassesPorPagina(repasses, {});
}

Documento DocumentoRepassesPorPagina(const Repasses& repasses, const AndamentoPaginas& andamento)
{
    return MontaDocumento(LayoutRepasses(repasses), DadosRepasses(repasses.linhas), andamento);
}

}  // namespace qarpa::relatorio
