/*
 * Turns a reference-period code into the data of one export: the date range, a filter appended to
 * a query over table alias A, the output file name and the code of the preceding period. The
 * period codes are 401, 402 and 403 for the quadrimesters, 901 for the budget law and 999 for the
 * year-end. ItensReferencia supplies the labels offered for choice. CodigoReferencia and
 * ItemReferencia convert between a label and its three-digit code.
 */
#include "export/PeriodosReferencia.h"

#include "common/Excecoes.h"

#include <QRegularExpression>

namespace qarpa {
namespace {

// The dates are written as quoted DD.MM.YYYY literals. For period 402 this gives "AND A.DATAE >=
// '01.05.<ano>' AND A.DATAE <= '31.08.<ano>'".
QString FiltroDatas(const PeriodoReferencia& p) {
    return "AND A.DATAE >= '" + p.Inicio + "' AND A.DATAE <= '" + p.Fim + "'";
}

}  // namespace

// This works because every label starts with its three-digit code.
QString CodigoReferencia(const QString& itemReferencia) {
    return itemReferencia.left(3);
}

const QStringList& ItensReferencia() {
    static const QStringList itens = {
        QString::fromUtf8("401 - 1º QUADRIMESTRE"), QString::fromUtf8("402 - 2º QUADRIMESTRE"),
        QString::fromUtf8("403 - 3º QUADRIMESTRE"), QStringLiteral("901 - LOA"),
        QString::fromUtf8("999 - BALANÇO GERAL")};
    return itens;
}

// An unknown code gives an empty string.
QString ItemReferencia(const QString& codigo) {
    for (const QString& item : ItensReferencia())
        if (CodigoReferencia(item) == codigo) return item;
    return {};
}

// Throws ErroConversao when the year is not exactly four digits or the code is none of the five.
// The year is checked first.
PeriodoReferencia DefinePeriodo(const QString& codigo, const QString& ano, int entidade) {
    static const QRegularExpression quatroDigitos(QStringLiteral("^\\d{4}$"));
    if (!quatroDigitos.match(ano).hasMatch())
        throw ErroConversao(QStringLiteral("'%1' is not a valid year").arg(ano));

    PeriodoReferencia p;
    p.codigo = codigo;
    // The quadrimesters also keep only rows with A.IE below 30, which the year-end does not. Each
    // quadrimester names the period before it.
    if (codigo == QLatin1String("401")) {
        p.Inicio = "01.01." + ano;
        p.Fim = "30.04." + ano;
        p.Filtro = FiltroDatas(p) + "  AND A.IE < 30 ";
        p.nomeArquivo = "1QUADRIMESTRE.TXT";
        p.anterior = "901";
    } else if (codigo == QLatin1String("402")) {
        p.Inicio = "01.05." + ano;
        p.Fim = "31.08." + ano;
        p.Filtro = FiltroDatas(p) + " AND A.IE < 30";
        p.nomeArquivo = "2QUADRIMESTRE.TXT";
        p.anterior = "401";
    } else if (codigo == QLatin1String("403")) {
        p.Inicio = "01.09." + ano;
        p.Fim = "31.12." + ano;
        p.Filtro = FiltroDatas(p) + " AND A.IE < 30";
        p.nomeArquivo = "3QUADRIMESTRE.TXT";
        p.anterior = "402";
    } else if (codigo == QLatin1String("999")) {
        p.Inicio = "01.01." + ano;
        p.Fim = "31.12." + ano;
        p.Filtro = FiltroDatas(p) + " ";
        p.nomeArquivo = "BALANCOGERAL.TXT";
    } else if (codigo == QLatin1String("901")) {
        p.nomeArquivo = "LOA.TXT";
    } else {
        throw ErroConversao(QStringLiteral("'%1' is not a reference period").arg(codigo));
    }

    // The entity is an int, so its text can only be digits.
    if (entidade != 0) p.Filtro += " AND A.UG = '" + QString::number(entidade) + "' ";
    if (codigo == QLatin1String("901")) p.Filtro += " AND A.IE = 2";
    return p;
}

}  // namespace qarpa
