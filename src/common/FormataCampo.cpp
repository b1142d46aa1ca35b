#include "common/Decimal.h"
#include "common/Funcoes.h"

#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace qarpa {

namespace {

QString SemVazio(const QString& valor) {
    return valor.trimmed().isEmpty() ? QStringLiteral("0") : valor;
}

QString FormataData(const QString& valor) {
    if (valor.isEmpty()) return QStringLiteral("00000000");
    return ConverteData(valor).toString(QStringLiteral("ddMMyyyy"));
}

// The cut comes before the separators go: a value too wide for the field
// loses its decimals first, exactly as the receiving system expects.
QString FormataValor(const QString& valor, int tamanho) {
    static const QRegularExpression separadores(QStringLiteral("[-.,]"));
    const QString texto = Decimal::Converte(SemVazio(valor)).Formata(2, QLatin1Char(','));
    return texto.left(tamanho).remove(separadores).rightJustified(tamanho, QLatin1Char('0'));
}

QString FormataDigitos(const QString& valor, int tamanho) {
    return SoNumero(SemVazio(valor)).left(tamanho).rightJustified(tamanho, QLatin1Char('0'));
}

QString FormataTexto(const QString& valor, int tamanho) {
    return SemCaracteresDeControle(valor).left(tamanho).leftJustified(tamanho, QLatin1Char(' '));
}

}  // namespace

QString FormataCampo(const QString& tipo, const QString& valor, int tamanho) {
    const QString kind = tipo.toUpper();
    tamanho = std::max(tamanho, 0);
    if (kind == QLatin1String("D")) return FormataData(valor);
    if (kind == QLatin1String("V")) return FormataValor(valor, tamanho);
    if (kind == QLatin1String("S")) return FormataTexto(valor, tamanho);
    if (kind == QLatin1String("I")) return FormataDigitos(valor, tamanho);
    throw std::invalid_argument("FormataCampo: unknown field kind '" + tipo.toStdString() + "'");
}

}  // namespace qarpa
