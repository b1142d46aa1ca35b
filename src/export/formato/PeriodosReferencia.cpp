#include "export/formato/PeriodosReferencia.h"

#include "common/Excecoes.h"

#include <QRegularExpression>

namespace qarpa {
namespace {

// The reference periods. The budget-law file has no dates; its filter is
// only the entity condition and the entry kind.
struct LinhaPeriodo {
    const char* codigo;
    const char* inicio;       // day and month, "dd.mm."
    const char* fim;
    const char* fimDoFiltro;  // what follows the date conditions
    const char* arquivo;
    const char* anterior;     // the period whose sequence this one continues
};

constexpr LinhaPeriodo Periodos[] = {
    {"401", "01.01.", "30.04.", "  AND A.IE < 30 ", "1QUADRIMESTRE.TXT", "901"},
    {"402", "01.05.", "31.08.", " AND A.IE < 30", "2QUADRIMESTRE.TXT", "401"},
    {"403", "01.09.", "31.12.", " AND A.IE < 30", "3QUADRIMESTRE.TXT", "402"},
    {"901", nullptr, nullptr, nullptr, "LOA.TXT", ""},
    {"999", "01.01.", "31.12.", " ", "BALANCOGERAL.TXT", ""},
};

}  // namespace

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

QString ItemReferencia(const QString& codigo) {
    for (const QString& item : ItensReferencia())
        if (CodigoReferencia(item) == codigo) return item;
    return {};
}

QString NomeArquivoReferencia(const QString& codigo) {
    for (const LinhaPeriodo& linha : Periodos)
        if (codigo == QLatin1String(linha.codigo)) return QLatin1String(linha.arquivo);
    return {};
}

QString ReferenciaDoArquivo(const QString& nomeArquivo) {
    for (const LinhaPeriodo& linha : Periodos)
        if (nomeArquivo.compare(QLatin1String(linha.arquivo), Qt::CaseInsensitive) == 0)
            return QLatin1String(linha.codigo);
    return {};
}

PeriodoReferencia DefinePeriodo(const QString& codigo, const QString& ano, int entidade) {
    static const QRegularExpression quatroDigitos(QStringLiteral("^\\d{4}$"));
    if (!quatroDigitos.match(ano).hasMatch())
        throw ErroConversao(QStringLiteral("'%1' is not a valid year").arg(ano));

    const LinhaPeriodo* linha = nullptr;
    for (const LinhaPeriodo& candidata : Periodos)
        if (codigo == QLatin1String(candidata.codigo)) linha = &candidata;
    if (!linha) throw ErroConversao(QStringLiteral("'%1' is not a reference period").arg(codigo));

    PeriodoReferencia p;
    p.codigo = codigo;
    p.nomeArquivo = QLatin1String(linha->arquivo);
    p.anterior = QLatin1String(linha->anterior);
    if (linha->inicio) {
        p.Inicio = QLatin1String(linha->inicio) + ano;
        p.Fim = QLatin1String(linha->fim) + ano;
        p.Filtro = "AND A.DATAE >= '" + p.Inicio + "' AND A.DATAE <= '" + p.Fim + "'" +
                   QLatin1String(linha->fimDoFiltro);
    }

    // The entity is an int, so its text can only be digits.
    if (entidade != 0) p.Filtro += " AND A.UG = '" + QString::number(entidade) + "' ";
    if (codigo == QLatin1String("901")) p.Filtro += " AND A.IE = 2";
    return p;
}

}  // namespace qarpa
