#include "common/Decimal.h"

#include "common/Excecoes.h"

#include <QtGlobal>

#include <iterator>
#include <limits>

namespace qarpa {

namespace {

using Inteiro = __int128;

// Keeps every amount (and any realistic sum of them) far inside 128 bits.
constexpr int MaximoDigitosInteiros = 30;

constexpr Inteiro PotenciaDeDez(int expoente) {
    Inteiro resultado = 1;
    for (int i = 0; i < expoente; ++i) resultado *= 10;
    return resultado;
}

// Divides by 10^expoente, rounding half away from zero.
Inteiro DivideArredondando(Inteiro valor, int expoente) {
    const Inteiro divisor = PotenciaDeDez(expoente);
    const Inteiro absoluto = valor < 0 ? -valor : valor;
    Inteiro quociente = absoluto / divisor;
    if (2 * (absoluto % divisor) >= divisor) ++quociente;
    return valor < 0 ? -quociente : quociente;
}

bool SoDigitos(QStringView texto) {
    for (QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

Inteiro LeDigitos(QStringView digitos) {
    Inteiro valor = 0;
    for (QChar c : digitos) valor = valor * 10 + (c.unicode() - '0');
    return valor;
}

}  // namespace

Decimal Decimal::Converte(const QString& texto) {
    const auto naoEhNumero = [&texto] {
        return ErroConversao(QStringLiteral("'%1' is not a valid floating point value").arg(texto));
    };

    QStringView resto = QStringView(texto).trimmed();
    const bool negativo = resto.startsWith(QLatin1Char('-'));
    if (negativo || resto.startsWith(QLatin1Char('+'))) resto = resto.mid(1);

    qsizetype separador = resto.indexOf(QLatin1Char(','));
    if (separador < 0) separador = resto.indexOf(QLatin1Char('.'));
    QStringView inteira = separador < 0 ? resto : resto.left(separador);
    const QStringView fracao = separador < 0 ? QStringView() : resto.mid(separador + 1);

    if (inteira.isEmpty() && fracao.isEmpty()) throw naoEhNumero();
    if (!SoDigitos(inteira) || !SoDigitos(fracao)) throw naoEhNumero();
    while (inteira.startsWith(QLatin1Char('0'))) inteira = inteira.mid(1);
    if (inteira.size() > MaximoDigitosInteiros) throw naoEhNumero();

    // Four decimals kept; the fifth alone decides the rounding.
    const QString quatroDecimais = fracao.left(Casas).toString().leftJustified(Casas, QLatin1Char('0'));
    Inteiro escalado = LeDigitos(inteira) * PotenciaDeDez(Casas) + LeDigitos(quatroDecimais);
    if (fracao.size() > Casas && fracao[Casas] >= QLatin1Char('5')) ++escalado;
    return Decimal(negativo ? -escalado : escalado);
}

Decimal Decimal::DeEscalado(std::int64_t valor, int casas) {
    Q_ASSERT(casas >= 0 && casas <= 18);
    if (casas <= Casas) return Decimal(Inteiro(valor) * PotenciaDeDez(Casas - casas));
    return Decimal(DivideArredondando(valor, casas - Casas));
}

QString Decimal::Formata(int casas, QChar separador) const {
    Q_ASSERT(casas >= 0 && casas <= Casas);
    const Inteiro arredondado = DivideArredondando(escalado_, Casas - casas);
    Inteiro absoluto = arredondado < 0 ? -arredondado : arredondado;

    // Digits from the right into a buffer that holds any 128-bit value with
    // its separator and sign; 64-bit division once the value fits, as
    // amounts almost always do: reports write hundreds of thousands of them.
    char16_t texto[44];
    char16_t* inicio = std::end(texto);
    int digitos = 0;
    const auto acrescenta = [&](unsigned digito) {
        if (casas > 0 && digitos == casas) *--inicio = separador.unicode();
        *--inicio = char16_t(u'0' + digito);
        ++digitos;
    };
    while (absoluto > Inteiro(std::numeric_limits<std::uint64_t>::max())) {
        acrescenta(unsigned(absoluto % 10));
        absoluto /= 10;
    }
    for (auto resto = std::uint64_t(absoluto); resto != 0 || digitos <= casas; resto /= 10) acrescenta(unsigned(resto % 10));
    if (arredondado < 0) *--inicio = u'-';
    return QString(reinterpret_cast<const QChar*>(inicio), std::end(texto) - inicio);
}

}  // namespace qarpa
