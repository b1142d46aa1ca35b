#pragma once
// Exact money amount: a 128-bit integer counting ten-thousandths, so
// NUMERIC values read from the database never pass through binary floating
// point on their way to the export file.
#include <QChar>
#include <QString>

#include <compare>
#include <cstdint>

namespace qarpa {

class Decimal {
public:
    static constexpr int Casas = 4;

    constexpr Decimal() = default;

    // Reads "-1234,5", "1234567890123456.78" or "+7": an optional sign, digits
    // and at most one decimal separator (comma or dot), surrounding spaces
    // ignored. Digits beyond the fourth decimal round half away from zero.
    // Throws ErroConversao ("'<texto>' is not a valid floating point value").
    static Decimal Converte(const QString& texto);

    // valor * 10^-casas, e.g. a NUMERIC(15,2) column read as a scaled integer.
    // casas above four round half away from zero.
    static Decimal DeEscalado(std::int64_t valor, int casas);

    // Fixed notation with 0 to 4 decimals, rounded half away from zero, at
    // least one integer digit, no thousands separator; "-" only when the
    // rounded amount is not zero.
    QString Formata(int casas, QChar separador = QLatin1Char('.')) const;

    bool EhZero() const { return escalado_ == 0; }

    Decimal operator-() const { return Decimal(-escalado_); }
    Decimal operator+(Decimal outro) const { return Decimal(escalado_ + outro.escalado_); }
    Decimal operator-(Decimal outro) const { return Decimal(escalado_ - outro.escalado_); }
    Decimal& operator+=(Decimal outro) { escalado_ += outro.escalado_; return *this; }
    Decimal& operator-=(Decimal outro) { escalado_ -= outro.escalado_; return *this; }
    friend auto operator<=>(Decimal, Decimal) = default;
    friend bool operator==(Decimal, Decimal) = default;

private:
    using Inteiro = __int128;
    explicit constexpr Decimal(Inteiro escalado) : escalado_(escalado) {}

    Inteiro escalado_ = 0;
};

}  // namespace qarpa
