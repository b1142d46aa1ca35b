/*
 * Lays out the landscape A4 entity reports. A page header holds the logo, the entity's texts, a
 * page counter, the title and period, and a filled table heading. A detail band has one field per
 * column plus vertical rules, and a rule closes the table at each page end. A summary of totals
 * with blank signature places is added unless the report has no lines. Columns sit in millimetres
 * from the table's left edge. AcrescentaColunasValor appends equal value columns and records where
 * they begin, so Resumo can put each total under its column.
 */
#include "reports/layouts/LayoutEntidade.h"

#include "reports/layouts/ItensLayout.h"
#include "common/FormataValor.h"

namespace qarpa::relatorio {
namespace {

// The fill of the annex 7 heading box, for one look across the reports.
const QColor VerdeDinheiro(192, 220, 192);
constexpr double LadoLogo = 17.0;
// The table heading starts below the header region, whose last text, the period, sits at 24.8 mm.
constexpr double TopoTabela = 29.5;
constexpr double AlturaLinha = 4.2;
constexpr double Recuo = 1.0;  // between a text and the rules beside it

// Every column edge, left to right, the table's right edge last.
std::vector<double> Bordas(const TabelaEntidade& tabela)
{
    std::vector<double> bordas;
    for (const ColunaTabela& coluna : tabela.colunas) bordas.push_back(coluna.esquerda);
    bordas.push_back(LarguraTabela);
    return bordas;
}

void AcrescentaRegiaoCabecalho(std::vector<Item>& itens, const CabecalhoEntidade& cabecalho)
{
    Item logo;
    logo.tipo = TipoItem::Figura;
    logo.nome = QStringLiteral("LOGO");
    logo.mm = QRectF(0, 0, LadoLogo, LadoLogo);
    logo.figura = QImage::fromData(cabecalho.logo);
    logo.visivel = !logo.figura.isNull();
    itens.push_back(logo);

    // Texts start 3 mm right of the logo, at 20 mm; when the logo bytes do not decode, the logo is
    // hidden and the texts start at 0.
    const double texto = logo.visivel ? LadoLogo + 3 : 0;
    itens.push_back(Rotulo("NOME_ENTIDADE", cabecalho.nome, {texto, 0.8, 190, 0}, Times(12, true)));
    itens.push_back(Rotulo("ENDERECO_ENTIDADE", cabecalho.endereco, {texto, 7.0, 190, 0}, Times(9)));
    itens.push_back(Rotulo("CNPJ_ENTIDADE", QStringLiteral("CNPJ: ") + cabecalho.cnpj, {texto, 11.2, 190, 0}, Times(9)));

    // Built as a right-aligned label, then retyped as the page item.
    Item pagina = Rotulo("ppSystemVariable1", QString::fromUtf8("Página %1 de %2"),
                         {LarguraTabela - 60, 0.8, 60, 0}, Times(8), Alinhamento::Direita);
    pagina.tipo = TipoItem::Pagina;
    itens.push_back(pagina);
    Item consolidado = Rotulo("LBLCONC", QStringLiteral("CONSOLIDADO"), {LarguraTabela - 60, 7.0, 60, 0},
                              Times(10, true), Alinhamento::Direita);
    consolidado.visivel = cabecalho.consolidado;
    itens.push_back(consolidado);

    itens.push_back(Regra(0, 18.2, LarguraTabela, 0));
    itens.push_back(Rotulo("Tit3", cabecalho.titulo, {0, 19.6, LarguraTabela, 0}, Times(11, true), Alinhamento::Centro));
    itens.push_back(Rotulo("ppPERIODO", cabecalho.periodo, {0, 24.8, LarguraTabela, 0}, Times(9), Alinhamento::Centro));
}

Banda CabecalhoPagina(const CabecalhoEntidade& cabecalho, const TabelaEntidade& tabela)
{
    Banda banda;
    banda.alturaMm = TopoTabela + tabela.alturaCabecalho;
    AcrescentaRegiaoCabecalho(banda.itens, cabecalho);

    Item caixa;
    caixa.tipo = TipoItem::Caixa;
    caixa.nome = QStringLiteral("CaixaCabecalho");
    caixa.mm = QRectF(0, TopoTabela, LarguraTabela, tabela.alturaCabecalho);
    caixa.cor = VerdeDinheiro;
    banda.itens.push_back(caixa);
    // Heading items are copied by value and moved down by TopoTabela, so a table states its
    // heading from 0.
    for (Item item : tabela.cabecalho) {
        item.mm.translate(0, TopoTabela);
        banda.itens.push_back(item);
    }
    const double fundo = TopoTabela + tabela.alturaCabecalho;
    banda.itens.push_back(Regra(0, TopoTabela, LarguraTabela, 0));
    banda.itens.push_back(Regra(0, fundo, LarguraTabela, 0));
    // The heading box gets vertical rules only at its two outer edges.
    for (double x : {0.0, LarguraTabela}) banda.itens.push_back(Regra(x, TopoTabela, 0, tabela.alturaCabecalho));
    return banda;
}

Banda Detalhe(const TabelaEntidade& tabela)
{
    Banda banda;
    banda.alturaMm = AlturaLinha;
    for (const ColunaTabela& coluna : tabela.colunas) {
        banda.itens.push_back(Campo(coluna.campo, {coluna.esquerda + Recuo, 0.6, coluna.largura - 2 * Recuo, 0},
                                    Times(FonteDetalhe), coluna.alinhamento));
        banda.itens.back().campoSublinhado = coluna.campoSublinhado;
    }
    // A 0.1 mm rule at every column edge, both table ends included, so stacked rows form the grid.
    for (double x : Bordas(tabela)) banda.itens.push_back(Regra(x, 0, 0, AlturaLinha, 0.1));
    return banda;
}

Banda Resumo(const TabelaEntidade& tabela, const std::vector<Decimal>& totais)
{
    Banda banda;
    banda.alturaMm = 32;
    // Relies on primeiraColunaValor being a valid index, as AcrescentaColunasValor sets it.
    // totais[i] goes to column primeiraColunaValor + i, so there can be no more totals than value
    // columns.
    const ColunaTabela& primeiraValor = tabela.colunas[size_t(tabela.primeiraColunaValor)];
    banda.itens.push_back(Regra(0, 0, LarguraTabela, 0));
    // "TOTAIS" ends 2 mm left of the first value column, over the text columns.
    banda.itens.push_back(Rotulo("ppLabelTotais", QStringLiteral("TOTAIS"),
                                 {0, 0.7, primeiraValor.esquerda - 2, 0}, Times(FonteDetalhe, true),
                                 Alinhamento::Direita));
    for (size_t i = 0; i < totais.size(); ++i) {
        const ColunaTabela& coluna = tabela.colunas[size_t(tabela.primeiraColunaValor) + i];
        banda.itens.push_back(Rotulo("Total" + coluna.campo, FormataValor(totais[i]),
                                     {coluna.esquerda + Recuo, 0.7, coluna.largura - 2 * Recuo, 0},
                                     Times(FonteDetalhe, true), Alinhamento::Direita));
        banda.itens.back().quantia = true;
    }
    for (double x : Bordas(tabela))
        if (x == 0 || x >= primeiraValor.esquerda) banda.itens.push_back(Regra(x, 0, 0, AlturaLinha + 0.6));
    banda.itens.push_back(Regra(0, AlturaLinha + 0.6, LarguraTabela, 0));

    // No signatures: the places print blank and their rules stay hidden.
    int lugar = 0;
    // Three places, each 53 mm wide, with their names and positions numbered 1 to 3 from the left.
    for (double esquerda : {25.0, 115.5, 206.0}) {
        ++lugar;
        Item regra = Regra(esquerda, 22.0, 53.0, 0);
        regra.visivel = false;
        banda.itens.push_back(regra);
        banda.itens.push_back(Rotulo(QStringLiteral("nome%1").arg(lugar), {}, {esquerda, 22.8, 53.0, 0}, Times(7),
                                     Alinhamento::Centro));
        banda.itens.push_back(Rotulo(QStringLiteral("cargo%1").arg(lugar), {}, {esquerda, 25.8, 53.0, 0}, Times(7),
                                     Alinhamento::Centro));
    }
    return banda;
}

}  // namespace

void AcrescentaColunasValor(TabelaEntidade& tabela, std::span<const char* const> campos, double esquerda,
                            double largura)
{
    // Recorded before the loop, so it indexes the first appended column.
    tabela.primeiraColunaValor = int(tabela.colunas.size());
    for (size_t i = 0; i < campos.size(); ++i) {
        const double x = esquerda + double(i) * largura;
        // Example: three fields from 150 mm, each 40 wide, start at 150, 190 and 230; the last is
        // as wide as LarguraTabela − 230, so it reaches the table's edge.
        tabela.colunas.push_back({QString::fromLatin1(campos[i]), x, i + 1 < campos.size() ? largura : LarguraTabela - x,
                                  Alinhamento::Direita});
    }
}

double Direita(const TabelaEntidade& tabela, size_t coluna)
{
    // A column's right edge is the next one's left edge, or the table's edge for the last column.
    return coluna + 1 < tabela.colunas.size() ? tabela.colunas[coluna + 1].esquerda : LarguraTabela;
}

Layout LayoutEntidade(const CabecalhoEntidade& cabecalho, const TabelaEntidade& tabela,
                      const std::vector<Decimal>& totais, bool semLinhas)
{
    Layout layout;
    layout.papel = QPageSize::A4;
    layout.orientacao = QPageLayout::Landscape;
    layout.margensMm = QMarginsF(6.35, 6.35, 6.35, 6.35);
    layout.cabecalhoPagina = CabecalhoPagina(cabecalho, tabela);
    layout.detalhe = Detalhe(tabela);
    // A table cut by the page end is closed by its rule, as on its last page.
    layout.fechoPagina = Banda{0, false, {Regra(0, 0, LarguraTabela, 0)}};
    // With semLinhas the layout has no summary, so no totals or signature places print.
    if (!semLinhas) layout.resumo = Resumo(tabela, totais);
    return layout;
}

}  // namespace qarpa::relatorio
