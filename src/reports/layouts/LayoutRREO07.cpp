#include "reports/layouts/LayoutRREO07.h"

#include "reports/calculo/TitulosColunas.h"

namespace qarpa {
namespace {

using relatorio::Alinhamento;
using relatorio::Banda;
using relatorio::Item;
using relatorio::TipoItem;

// The colour the report tool calls money green.
const QColor VerdeDinheiro(192, 220, 192);
constexpr double EspessuraRegra = 0.26;
constexpr double LarguraCaixaTitulo = 281.5;
constexpr double LarguraTabela = 285.8;

relatorio::Fonte Times(double pontos, bool negrito = false) {
    relatorio::Fonte fonte;
    fonte.pontos = pontos;
    fonte.negrito = negrito;
    return fonte;
}

Item Rotulo(const QString& nome, const QString& texto, QRectF mm, double pontos, Alinhamento alinhamento,
            bool negrito = false) {
    Item item;
    item.nome = nome;
    item.texto = texto;
    item.mm = mm;
    item.fonte = Times(pontos, negrito);
    item.alinhamento = alinhamento;
    return item;
}

Item Regra(double esquerda, double topo, double largura, double altura) {
    Item item;
    item.tipo = TipoItem::Linha;
    item.mm = QRectF(esquerda, topo, largura, altura);
    item.espessuraMm = EspessuraRegra;
    return item;
}

struct ColunaValor {
    const char* campo;
    double esquerda;
    const char* nomeTitulo;  // of its level-three heading; empty: "ppLabel_" + the field
};

constexpr double LarguraValor = 15.9;
constexpr double LarguraTitulo3 = 16.0;
constexpr double TopoNivel1 = 31.5;
constexpr double TopoNivel2 = 37.6;
constexpr double TopoNivel3 = 41.8;
constexpr double TopoCaixa = 28.6;
constexpr double FundoCaixa = 50.5;
constexpr double RegraNivel1 = 36.4;
constexpr double RegraNivel2 = 41.2;
constexpr double BordaDireita = 285.8;

// In print order: the processed block, then the not processed one.
const ColunaValor Colunas[] = {
    {"RP_ANT", 113.0, ""},   {"RP_EXER", 129.6, "ppLabel6"},   {"RP_CANC", 146.3, ""},
    {"RP_PAGO", 163.0, ""},  {"RP_APAGAR", 180.2, ""},         {"RPN_ANT", 199.8, ""},
    {"RPN_EXER", 216.4, "ppLabel16"}, {"RPN_CANC", 233.6, ""}, {"RPN_PAGO", 250.8, ""},
    {"RPN_APAGAR", 267.8, ""},
};

Banda Titulo(const LegendasRREO07& legendas) {
    Banda banda;
    banda.alturaMm = 50.5;
    auto& itens = banda.itens;
    itens.push_back(Rotulo("cli1", legendas.cli1, {0, 3.4, LarguraCaixaTitulo, 0}, 14, Alinhamento::Centro, true));
    itens.push_back(Rotulo("ppLabel2", TituloRREO07, {0, 9.8, LarguraCaixaTitulo, 0}, 11, Alinhamento::Centro, true));
    itens.push_back(Rotulo("PERI", legendas.PERI, {133.4, 19.8, 0, 0}, 11, Alinhamento::Esquerda));

    Item caixa;
    caixa.tipo = TipoItem::Caixa;
    caixa.nome = QStringLiteral("CaixaCabecalho");
    caixa.mm = QRectF(6.4, TopoCaixa, 279.7, 22.0);
    caixa.cor = VerdeDinheiro;
    itens.push_back(caixa);

    const relatorio::TitulosRREO07 titulos = relatorio::TitulosColunasRREO07(legendas.y1);
    itens.push_back(Rotulo("ppLabelPoderOrgao", titulos.poderOrgao, {1.6, 40.0, 81.0, 0}, 8, Alinhamento::Centro));
    itens.push_back(Rotulo("ppLabelProcessados", titulos.processados, {115.1, TopoNivel1, 81.5, 0}, 7,
                           Alinhamento::Centro));
    itens.push_back(Rotulo("ppLabelNaoProcessados", titulos.naoProcessados, {199.8, TopoNivel1, 83.1, 0}, 7,
                           Alinhamento::Centro));
    for (double esquerda : {113.5, 200.0})
        itens.push_back(Rotulo("ppLabelInscritos", titulos.inscritos, {esquerda, TopoNivel2, 32.5, 0}, 7,
                               Alinhamento::Centro));
    for (size_t c = 0; c < std::size(Colunas); ++c) {
        const ColunaValor& coluna = Colunas[c];
        const QString nome = *coluna.nomeTitulo ? QString::fromLatin1(coluna.nomeTitulo) : QString("ppLabel_") + coluna.campo;
        Item titulo = Rotulo(nome, titulos.bloco[c % titulos.bloco.size()], {coluna.esquerda, TopoNivel3, LarguraTitulo3, 0},
                             7, Alinhamento::Centro);
        titulo.quebra = true;
        itens.push_back(titulo);
    }

    // The frame of the heading.
    itens.push_back(Regra(0.3, TopoCaixa, BordaDireita - 0.3, 0));
    itens.push_back(Regra(0.3, FundoCaixa, BordaDireita - 0.3, 0));
    itens.push_back(Regra(113.0, RegraNivel1, BordaDireita - 113.0, 0));
    itens.push_back(Regra(113.0, RegraNivel2, 146.0 - 113.0, 0));
    itens.push_back(Regra(198.0, RegraNivel2, 233.0 - 198.0, 0));
    for (double x : {0.3, 112.6, 198.0, BordaDireita}) itens.push_back(Regra(x, TopoCaixa, 0, FundoCaixa - TopoCaixa));
    for (double x : {146.0, 162.6, 179.6, 233.0, 250.2, 267.3})
        itens.push_back(Regra(x, RegraNivel1, 0, FundoCaixa - RegraNivel1));
    for (double x : {129.3, 216.1}) itens.push_back(Regra(x, RegraNivel2, 0, FundoCaixa - RegraNivel2));
    return banda;
}

Banda Detalhe() {
    Banda banda;
    banda.alturaMm = 3.7;
    banda.cresce = true;
    auto campo = [](const char* nome, double esquerda, double largura, Alinhamento alinhamento) {
        Item item;
        item.tipo = TipoItem::Dado;
        item.nome = QString::fromLatin1(nome);
        item.campo = item.nome;
        item.mm = QRectF(esquerda, 0.3, largura, 0);
        item.fonte = Times(7);
        item.alinhamento = alinhamento;
        return item;
    };
    banda.itens.push_back(campo("ORGAO", 1.6, 9.5, Alinhamento::Esquerda));
    banda.itens.push_back(campo("NOME", 11.4, 99.0, Alinhamento::Esquerda));
    for (const ColunaValor& coluna : Colunas)
        banda.itens.push_back(campo(coluna.campo, coluna.esquerda, LarguraValor, Alinhamento::Direita));
    return banda;
}

// Signature places bound to no data: they print blank, their rules hidden.
Banda Resumo() {
    Banda banda;
    banda.alturaMm = 24.1;
    banda.cresce = true;
    int lugar = 0;
    for (double esquerda : {30.4, 108.7, 193.1}) {
        ++lugar;
        Item regra = Regra(esquerda, 8.0, 53.4, 0);
        regra.nome = QStringLiteral("ppLineAssinatura%1").arg(lugar);
        regra.visivel = false;
        banda.itens.push_back(regra);
        for (const auto& [papel, topo] : {std::pair{"Nome", 9.0}, std::pair{"Cargo", 12.0}}) {
            Item item;
            item.tipo = TipoItem::Dado;
            item.nome = QStringLiteral("ppDB%1%2").arg(QString::fromLatin1(papel)).arg(lugar);
            item.mm = QRectF(esquerda, topo, 53.4, 0);
            item.fonte = Times(7);
            item.alinhamento = Alinhamento::Centro;
            banda.itens.push_back(item);
        }
    }
    return banda;
}

}  // namespace

relatorio::Layout LayoutRREO07(const LegendasRREO07& legendas) {
    relatorio::Layout layout;
    layout.papel = QPageSize::A4;
    layout.orientacao = QPageLayout::Landscape;
    layout.margensMm = QMarginsF(4, 6.35, 4, 6.35);
    layout.titulo = Titulo(legendas);
    layout.detalhe = Detalhe();
    layout.campoGrupo = QStringLiteral("GRUPO");
    layout.grupoJunto = true;
    Banda rodapeGrupo;
    rodapeGrupo.alturaMm = 0.8;
    rodapeGrupo.itens.push_back(Regra(0, 0.2, LarguraTabela, 0));
    rodapeGrupo.itens.back().nome = QStringLiteral("RegraGrupo");
    layout.rodapeGrupo = rodapeGrupo;
    Banda rodapePagina;
    rodapePagina.alturaMm = 9.3;
    rodapePagina.itens.push_back(Regra(0, 0, 283.1, 0));
    rodapePagina.itens.back().nome = QStringLiteral("RegraRodape");
    layout.rodapePagina = rodapePagina;
    layout.resumo = Resumo();
    return layout;
}

relatorio::ValorCampo DadosRREO07::valor(int registro, const QString& campo) const {
    const LinhaRREO07& linha = linhas_.at(size_t(registro));
    if (campo == QLatin1String("ORGAO")) return linha.ORGAO;
    if (campo == QLatin1String("NOME")) return linha.NOME;
    if (campo == QLatin1String("GRUPO")) return QString::number(linha.GRUPO);
    for (int c = 0; c < QuantidadeColunasRREO07; ++c)
        if (campo == QLatin1String(CamposRREO07[size_t(c)])) return linha.valores[size_t(c)];
    return QString();
}

relatorio::Documento DocumentoRREO07(const LegendasRREO07& legendas, const std::vector<LinhaRREO07>& linhas,
                                     const relatorio::AndamentoPaginas& andamento) {
    return relatorio::MontaDocumento(LayoutRREO07(legendas), DadosRREO07(linhas), andamento);
}

}  // namespace qarpa
