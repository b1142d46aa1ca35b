#include "export/formato/MontaRegistro.h"

#include "common/Funcoes.h"
#include "export/formato/ErroLayout.h"

namespace qarpa {
namespace {

[[noreturn]] void Falha(const LayoutRegistro& layout, int campo, int linha, const QString& motivo)
{
    throw ErroLayout(QStringLiteral("Layout do registro %1 inválido no campo %2 (linha %3): %4")
                         .arg(QLatin1String(layout.registro))
                         .arg(campo)
                         .arg(linha)
                         .arg(motivo));
}

void ValidaLayout(const LayoutRegistro& layout, int linha)
{
    int esperada = 1;
    for (const CampoLayout& campo : layout.campos) {
        if (campo.posicao != esperada)
            Falha(layout, campo.numero, linha,
                  QStringLiteral("começa na posição %1, esperada %2").arg(campo.posicao).arg(esperada));
        if (campo.tamanho <= 0)
            Falha(layout, campo.numero, linha, QStringLiteral("tamanho %1").arg(campo.tamanho));
        esperada += campo.tamanho;
    }
    const int ultimo = layout.campos.empty() ? 0 : layout.campos.back().numero;
    if (esperada != TamanhoRegistro + 1)
        Falha(layout, ultimo, linha,
              QStringLiteral("os tamanhos somam %1, não %2").arg(esperada - 1).arg(TamanhoRegistro));
    const CampoLayout& fim = layout.campos.back();
    if (fim.tamanho != 1 || fim.origem.tipo != OrigemCampo::Tipo::Constante || qstrcmp(fim.origem.conteudo, "*") != 0)
        Falha(layout, ultimo, linha, QStringLiteral("o registro não termina com \"*\""));
}

QString TextoDaOrigem(const LayoutRegistro& layout, const CampoLayout& campo,
                      const ValoresRegistro& valores, int linha)
{
    switch (campo.origem.tipo) {
    case OrigemCampo::Tipo::Constante:
        return QString::fromUtf8(campo.origem.conteudo);
    case OrigemCampo::Tipo::NumeroLinha:
        return QString::number(linha);
    case OrigemCampo::Tipo::ValorNomeado:
        break;
    }
    const auto valor = valores.constFind(QLatin1String(campo.origem.conteudo));
    if (valor == valores.constEnd())
        Falha(layout, campo.numero, linha,
              QStringLiteral("valor \"%1\" não informado").arg(QLatin1String(campo.origem.conteudo)));
    return *valor;
}

}  // namespace

QString RenderizaCampo(TipoCampoLayout tipo, const QString& texto, int tamanho)
{
    switch (tipo) {
    case TipoCampoLayout::D: return FormataCampo(QStringLiteral("D"), texto, tamanho);
    case TipoCampoLayout::V: return FormataCampo(QStringLiteral("V"), texto, tamanho);
    case TipoCampoLayout::S: return FormataCampo(QStringLiteral("S"), texto, tamanho);
    case TipoCampoLayout::I: return FormataCampo(QStringLiteral("I"), texto, tamanho);
    case TipoCampoLayout::Fixo:
    case TipoCampoLayout::ComoGravado: break;
    }
    return texto;
}

QString MontaRegistro(const LayoutRegistro& layout, const ValoresRegistro& valores, int linha)
{
    ValidaLayout(layout, linha);
    QString registro;
    registro.reserve(TamanhoRegistro);
    for (const CampoLayout& campo : layout.campos) {
        const QString texto = RenderizaCampo(campo.tipo, TextoDaOrigem(layout, campo, valores, linha), campo.tamanho);
        if (texto.size() != campo.tamanho)
            Falha(layout, campo.numero, linha,
                  QStringLiteral("%1 caracteres em vez de %2").arg(texto.size()).arg(campo.tamanho));
        registro += texto;
    }
    return registro;
}

}  // namespace qarpa
