/*
 * Maps window object names to guide addresses under qrc:/guia/ and builds heading anchors.
 * SecaoDaJanela walks from an object up through its parents and returns the first table match, so
 * the nearest listed window wins. AncoraDoTitulo has to produce the same fragments the table uses.
 */
#include "ui/ajuda/SecoesGuia.h"

#include <QObject>

namespace qarpa {

namespace {

constexpr SecaoGuia Secoes[] = {
    {"FrmPrincipalPA8", "rotina.md#a-janela-principal"},
    {"FrmGerador", "rotina.md#o-gerador-txt"},
    {"FrmMunic", "cadastros.md#código-do-município"},
    {"FrmEntidade", "cadastros.md#entidades"},
    {"FrmCargos", "cadastros.md#cargos"},
    {"FrmRelaciona", "cadastros.md#cargos-por-entidade-e-período"},
    {"FrmReceitaFundeb", "cadastros.md#receitas-do-fundeb"},
    {"FrmCadLic", "cadastros.md#licitações"},
    {"FrmAnexos", "relatorios.md#a-janela-anexos"},
    {"FrmRelMapaLeisDecretos", "relatorios.md#o-mapa-das-leis-e-decretos"},
    {"FrmRelRepasses", "relatorios.md#as-transferências-às-entidades"},
    {"FrmRREO07", "relatorios.md#os-restos-a-pagar-por-poder-e-órgão"},
    {"PreviaRelatorio", "relatorios.md#visualizar-imprimir-e-salvar"},
};

}  // namespace

// A relative path resolves inside the guide folder: "cadastros.md#cargos" becomes
// qrc:/guia/cadastros.md#cargos.
QUrl EnderecoGuia(const QString& relativo) { return QUrl(QStringLiteral("qrc:/guia/")).resolved(QUrl(relativo)); }

QUrl SumarioGuia() { return EnderecoGuia(QStringLiteral("README.md")); }

QUrl SecaoDaJanela(const QObject* origem) {
    // For each object, from the origin upward, the whole table is checked before moving to the
    // parent.
    for (const QObject* objeto = origem; objeto; objeto = objeto->parent())
        for (const SecaoGuia& secao : Secoes)
            if (objeto->objectName() == QLatin1String(secao.janela))
                return EnderecoGuia(QString::fromUtf8(secao.endereco));
    return SumarioGuia();
}

QString AncoraDoTitulo(const QString& titulo) {
    QString ancora;
    // The title is trimmed and lowercased first, and other characters are dropped. "Código do
    // município" becomes "código-do-município", and two blanks in a row give two dashes.
    for (const QChar c : titulo.trimmed().toLower()) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_')
            ancora += c;
        else if (c == u' ')
            ancora += u'-';
    }
    return ancora;
}

std::span<const SecaoGuia> SecoesGuia() { return Secoes; }

}  // namespace qarpa
