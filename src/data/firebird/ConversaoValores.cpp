/*
 * Turns the engine's packed dates, times, scaled integers and floats into fixed text forms, and
 * reads day/month/year text back into engine dates and times. Dates go through Qt's Julian day
 * numbers shifted by DiaZeroJuliano, and times count ten-thousandths of a second since midnight.
 * Fixed-width strings are created uninitialised and filled in place by helpers that write exactly
 * two digits per field.
 */
#include "data/firebird/ConversaoValores.h"

#include "common/Excecoes.h"

#include <QDate>
#include <QRegularExpression>
#include <charconv>

namespace qarpa::fb {

namespace {

// Day 0 of the engine's dates is 17 November 1858, Julian day 2400001.
constexpr qint64 DiaZeroJuliano = 2400001;
constexpr unsigned FracoesPorSegundo = 10000;  // ISC_TIME counts 1/10000 s

// valor must lie in 0..99: only tens and units are written.
void escreveDoisDigitos(char16_t* destino, int valor) {
    destino[0] = static_cast<char16_t>(u'0' + valor / 10);
    destino[1] = static_cast<char16_t>(u'0' + valor % 10);
}

void escreveData(char16_t* destino, ISC_DATE data) {
    int ano, mes, dia;
    // For example, ISC_DATE 0 becomes Julian day 2400001 and is written "17/11/1858".
    QDate::fromJulianDay(data + DiaZeroJuliano).getDate(&ano, &mes, &dia);
    escreveDoisDigitos(destino, dia);
    destino[2] = u'/';
    escreveDoisDigitos(destino + 3, mes);
    destino[5] = u'/';
    // The year is written in two halves: 2024 gives "20" then "24".
    escreveDoisDigitos(destino + 6, ano / 100);
    escreveDoisDigitos(destino + 8, ano % 100);
}

void escreveHora(char16_t* destino, ISC_TIME hora) {
    // Fractions are truncated, not rounded: 36009999 gives 3600 s, "01:00:00".
    const unsigned segundos = hora / FracoesPorSegundo;
    escreveDoisDigitos(destino, static_cast<int>(segundos / 3600));
    destino[2] = u':';
    escreveDoisDigitos(destino + 3, static_cast<int>(segundos / 60 % 60));
    destino[5] = u':';
    escreveDoisDigitos(destino + 6, static_cast<int>(segundos % 60));
}

// QChar and char16_t are both 16-bit UTF-16 units, so the helpers can write straight into the
// string's buffer.
char16_t* dadosDe(QString& texto) { return reinterpret_cast<char16_t*>(texto.data()); }

template <typename T>
QString formataComCharconv(T valor) {
    char texto[32];
    // Without a format argument to_chars gives the shortest text that reads back to the same
    // value, e.g. 0.1 gives "0.1".
    auto [fim, erro] = std::to_chars(texto, texto + sizeof texto, valor);
    return QString::fromLatin1(texto, fim - texto);
}

}  // namespace

// Worked case: -50 with escala 2 collects digits '0', '5', then a padding '0'. Read backwards with
// the dot before index 1, they give "-0.50". With escala 0 no dot is written.
QString formataEscalado(qint64 valor, int escala) {
    const bool negativo = valor < 0;
    // Unsigned magnitude so that the smallest qint64 survives negation.
    quint64 magnitude = negativo ? 0 - static_cast<quint64>(valor) : static_cast<quint64>(valor);
    // Room for the 20 digits of any 64-bit magnitude, or escala+1 digits.
    char digitos[24];
    int n = 0;
    do {
        digitos[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 || n <= escala);

    QString texto;
    texto.reserve(n + 2);
    if (negativo)
        texto += u'-';
    for (int i = n - 1; i >= 0; --i) {
        if (i == escala - 1)
            texto += u'.';
        texto += QLatin1Char(digitos[i]);
    }
    return texto;
}

QString formataFlutuante(double valor) { return formataComCharconv(valor); }
QString formataFlutuante(float valor) { return formataComCharconv(valor); }

QString formataData(ISC_DATE data) {
    // All ten positions are overwritten, so nothing uninitialised remains.
    QString texto(10, Qt::Uninitialized);
    escreveData(dadosDe(texto), data);
    return texto;
}

QString formataHora(ISC_TIME hora) {
    QString texto(8, Qt::Uninitialized);
    escreveHora(dadosDe(texto), hora);
    return texto;
}

QString formataDataHora(const ISC_TIMESTAMP& momento) {
    QString texto(19, Qt::Uninitialized);
    escreveData(dadosDe(texto), momento.timestamp_date);
    texto[10] = u' ';
    // The time occupies positions 11 to 18, after the space at 10.
    escreveHora(dadosDe(texto) + 11, momento.timestamp_time);
    return texto;
}

std::optional<MomentoLido> leDataDiaMesAno(const QString& texto) {
    // Compiled once; surrounding blanks are allowed, day and month take one or two digits, the
    // year takes four, and seconds are optional.
    static const QRegularExpression formato(
        QStringLiteral(R"(^\s*(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    const QRegularExpressionMatch partes = formato.match(texto);
    if (!partes.hasMatch())
        return std::nullopt;

    // Absent groups capture empty text, which toInt turns into 0, so a missing time means
    // midnight.
    const QDate data(partes.captured(3).toInt(), partes.captured(2).toInt(), partes.captured(1).toInt());
    const int horas = partes.captured(4).toInt();
    const int minutos = partes.captured(5).toInt();
    const int segundos = partes.captured(6).toInt();
    // The pattern allows hours up to 99, hence the range checks; a date such as 31/02/2024 makes
    // data invalid.
    if (!data.isValid() || horas > 23 || minutos > 59 || segundos > 59)
        throw ErroConversao(QStringLiteral("'%1' is not a valid date").arg(texto.trimmed()));
    // For example, "17/11/1858 01:00" gives date 0 and time 36000000.
    return MomentoLido{static_cast<ISC_DATE>(data.toJulianDay() - DiaZeroJuliano),
                       static_cast<ISC_TIME>((horas * 3600 + minutos * 60 + segundos) * FracoesPorSegundo)};
}

QString normalizaNumero(const QString& texto) {
    QString numero = texto.trimmed();
    // Every comma becomes a dot: " 1,5 " gives "1.5".
    numero.replace(u',', u'.');
    return numero;
}

}  // namespace qarpa::fb
