/*
 * Fills Fonte and Item values for the report layouts. A field is built on the label builder, and a
 * rule is a line item given only its box and thickness. Each builder sets just the members it
 * names and leaves the rest at their defaults.
 */
#include "reports/layouts/ItensLayout.h"

namespace qarpa::relatorio {

Fonte Times(double pontos, bool negrito)
{
    Fonte fonte;
    fonte.pontos = pontos;
    fonte.negrito = negrito;
    return fonte;
}

Item Rotulo(const QString& nome, const QString& texto, QRectF mm, const Fonte& fonte, Alinhamento alinhamento)
{
    Item item;
    item.nome = nome;
    item.texto = texto;
    item.mm = mm;
    item.fonte = fonte;
    item.alinhamento = alinhamento;
    return item;
}

Item Campo(const QString& campo, QRectF mm, const Fonte& fonte, Alinhamento alinhamento)
{
    // A field starts as a textless label named after the field, then is retyped as data bound to
    // that field.
    Item item = Rotulo(campo, {}, mm, fonte, alinhamento);
    item.tipo = TipoItem::Dado;
    item.campo = campo;
    return item;
}

Item Regra(double esquerda, double topo, double largura, double altura, double espessura)
{
    Item item;
    item.tipo = TipoItem::Linha;
    item.mm = QRectF(esquerda, topo, largura, altura);
    item.espessuraMm = espessura;
    return item;
}

}  // namespace qarpa::relatorio
