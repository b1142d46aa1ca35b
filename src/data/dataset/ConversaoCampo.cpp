/*
 * Converts typed-in or loaded text into a field's single stored spelling, turns stored values into
 * display text, and orders stored values. NormalizaValor picks a parser for each kind that accepts
 * several input spellings and writes one canonical form. TextoExibicao, ComparaValores and
 * ValoresIguais then read that form by position or as plain digits, without validating it again.
 * Text that a kind cannot read goes to Recusa, which throws ErroConversao.
 */
#include "data/dataset/ConversaoCampo.h"

#include "common/Excecoes.h"
#include "common/Funcoes.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace qarpa {

namespace {

// MomentoArmazenado cuts stored values by position (date in the first 10 characters, time after
// index 11), so these formats must stay fixed-width.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
const QString kFormatoHora = QStringLiteral("HH:mm:ss");

[[noreturn]] void Recusa(const QString& texto, const char* oQueDeveriaSer)
{
    throw ErroConversao(QStringLiteral("'%1' is not a valid %2").arg(texto, QLatin1String(oQueDeveriaSer)));
}

// The first of the formats that reads the text, or an invalid value.
template <typename T>
T LeComFormatos(const QString& texto, std::initializer_list<const char*> formatos)
{
    // The first format that yields a valid value wins, so order matters: "9:5" fails "H:m:s.zzz"
    // and "H:m:s" and is read by "H:m" as 09:05.
    for (const char* formato : formatos) {
        const T lido = T::fromString(texto, QLatin1String(formato));
        if (lido.isValid())
            return lido;
    }
    // A default-constructed QDate or QTime is invalid, which callers test with isValid.
    return {};
}

// Day/month/year (the short date format), ISO and day.month.year as in SQL text.
QDate LeData(const QString& texto)
{
    return LeComFormatos<QDate>(texto, {"d/M/yyyy", "yyyy-M-d", "d.M.yyyy"});
}

QTime LeHora(const QString& texto)
{
    return LeComFormatos<QTime>(texto, {"H:m:s.zzz", "H:m:s", "H:m"});
}

QString EscreveHora(const QTime& hora)
{
    // Milliseconds are written only when nonzero, so a time of 12:00:00.000 is stored as
    // "12:00:00".
    return hora.toString(hora.msec() ? QStringLiteral("HH:mm:ss.zzz") : kFormatoHora);
}

QString NormalizaDataHora(const QString& texto)
{
    // Splitting at the first space or 'T' accepts both "date time" and ISO "dateTtime"; text with
    // no separator is read as a date at midnight.
    const int corte = texto.indexOf(QRegularExpression(QStringLiteral("[ T]")));
    const QDate data = LeData(corte < 0 ? texto : texto.left(corte));
    const QTime hora = corte < 0 ? QTime(0, 0) : LeHora(texto.mid(corte + 1).trimmed());
    if (!data.isValid() || !hora.isValid())
        Recusa(texto, "date and time");
    return data.toString(kFormatoData) + QLatin1Char(' ') + EscreveHora(hora);
}

// Exact decimal text: optional sign, digits, one "," or "." separator.
QString NormalizaDecimal(const QString& texto)
{
    // Group 1 is the sign, group 2 the integer digits, group 3 the fraction digits; a lone "." or
    // "," matches with both empty and is refused just below.
    static const QRegularExpression padrao(QStringLiteral("^([+-]?)(\\d*)(?:[.,](\\d*))?$"));
    const auto casamento = padrao.match(texto);
    QString inteira = casamento.captured(2);
    QString fracao = casamento.captured(3);
    if (!casamento.hasMatch() || (inteira.isEmpty() && fracao.isEmpty()))
        Recusa(texto, "floating point value");
    // Worked example: "-007,50" gives sign "-", integer "007" trimmed to "7", fraction "50",
    // stored as "-7.50". Trailing fraction zeros are kept, and ",5" becomes "0.5".
    while (inteira.size() > 1 && inteira.startsWith(QLatin1Char('0')))
        inteira.remove(0, 1);
    if (inteira.isEmpty())
        inteira = QStringLiteral("0");
    const bool zero = inteira == QLatin1String("0") && !fracao.contains(QRegularExpression(QStringLiteral("[1-9]")));
    // A zero value loses its minus sign ("-0,00" becomes "0.00"); otherwise ComparaDecimais, which
    // checks signs first, would order "-0" before "0".
    const bool negativo = casamento.captured(1) == QLatin1String("-") && !zero;
    return (negativo ? QStringLiteral("-") : QString()) + inteira
        + (fracao.isEmpty() ? QString() : QLatin1Char('.') + fracao);
}

QString NormalizaFlutuante(const QString& texto)
{
    QString comPonto = texto;
    comPonto.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // Commas were turned into points and the C locale is used, so either separator is read the
    // same way on any system locale.
    const double numero = QLocale::c().toDouble(comPonto, &ok);
    if (!ok)
        Recusa(texto, "floating point value");
    // FloatingPointShortest writes the fewest digits that read back to the same double, so "0,10"
    // is stored as "0.1".
    return QString::number(numero, 'g', QLocale::FloatingPointShortest);
}

QString NormalizaBooleano(const QString& texto)
{
    // Case-insensitive; only the six spellings listed are accepted.
    const QString maiusculo = texto.toUpper();
    if (maiusculo == QLatin1String("TRUE") || maiusculo == QLatin1String("T") || maiusculo == QLatin1String("1"))
        return QStringLiteral("True");
    if (maiusculo == QLatin1String("FALSE") || maiusculo == QLatin1String("F") || maiusculo == QLatin1String("0"))
        return QStringLiteral("False");
    // Recusa is [[noreturn]], so no return statement is needed after it.
    Recusa(texto, "boolean value");
}

// Compares two stored decimal texts exactly, digit by digit.
int ComparaDecimais(const QString& a, const QString& b)
{
    // Relies on NormalizaDecimal's output. Signs decide first. Integer parts are compared by
    // length and then as text, which is numeric because leading zeros were stripped. Fractions are
    // right-padded with zeros. For example, "10.1" against "9.99" gives 1 by length, and "2.5"
    // against "2.50" gives 0.
    const bool negA = a.startsWith(QLatin1Char('-'));
    const bool negB = b.startsWith(QLatin1Char('-'));
    if (negA != negB)
        return negA ? -1 : 1;
    auto partes = [](const QString& t) {
        const QString semSinal = t.startsWith(QLatin1Char('-')) ? t.mid(1) : t;
        const int ponto = semSinal.indexOf(QLatin1Char('.'));
        return std::pair{ponto < 0 ? semSinal : semSinal.left(ponto), ponto < 0 ? QString() : semSinal.mid(ponto + 1)};
    };
    auto [intA, fracA] = partes(a);
    auto [intB, fracB] = partes(b);
    int resultado = intA.size() != intB.size() ? (intA.size() < intB.size() ? -1 : 1) : intA.compare(intB);
    if (resultado == 0) {
        const qsizetype largura = std::max(fracA.size(), fracB.size());
        resultado = fracA.leftJustified(largura, QLatin1Char('0')).compare(fracB.leftJustified(largura, QLatin1Char('0')));
    }
    // For two negatives the magnitude order is reversed: "-10" against "-9" compares 10 with 9 as
    // 1 and returns -1.
    return negA ? -resultado : resultado;
}

// Stored dates and timestamps as one comparable instant.
QDateTime MomentoArmazenado(const QString& valor)
{
    // A Data value is only 10 characters long and gets midnight, so Data and DataHora values
    // compare on one timeline.
    return QDateTime(QDate::fromString(valor.left(10), kFormatoData),
                     valor.size() > 10 ? LeHora(valor.mid(11)) : QTime(0, 0));
}

template <typename T>
int Compara(const T& a, const T& b)
{
    // Yields exactly -1, 0 or 1 without subtracting the values themselves.
    return (a > b) - (a < b);
}

}  // namespace

Valor NormalizaValor(const DefCampo& campo, const Valor& valor)
{
    if (!valor)
        return std::nullopt;
    // Text kinds are not trimmed. They are cut at tamanho except for Memo, and a tamanho of 0
    // means no cut, which posicaoLocalizada uses for searches.
    if (EhTipoTexto(campo.tipo))
        return campo.tamanho > 0 && campo.tipo != TipoCampo::Memo ? valor->left(campo.tamanho) : *valor;

    // Non-text input is trimmed, so an all-blank entry becomes NULL instead of being refused.
    const QString texto = valor->trimmed();
    if (texto.isEmpty())
        return std::nullopt;
    switch (campo.tipo) {
    case TipoCampo::Inteiro: {
        bool ok = false;
        // toLongLong fails on "1.0", on signs with no digits and on values outside the qlonglong
        // range; the message quotes the untrimmed input.
        const qlonglong numero = texto.toLongLong(&ok);
        if (!ok)
            Recusa(*valor, "integer value");
        return QString::number(numero);
    }
    case TipoCampo::Decimal:
        return NormalizaDecimal(texto);
    case TipoCampo::Flutuante:
        return NormalizaFlutuante(texto);
    case TipoCampo::Data: {
        const QDate data = LeData(texto);
        if (!data.isValid())
            Recusa(*valor, "date");
        return data.toString(kFormatoData);
    }
    case TipoCampo::Hora: {
        const QTime hora = LeHora(texto);
        if (!hora.isValid())
            Recusa(*valor, "time");
        return EscreveHora(hora);
    }
    case TipoCampo::DataHora:
        return NormalizaDataHora(texto);
    case TipoCampo::Booleano:
        return NormalizaBooleano(texto);
    // Any other kind is stored as trimmed text without checks.
    default:
        return texto;
    }
}

QString TextoExibicao(TipoCampo tipo, const Valor& valor)
{
    if (!valor)
        return {};
    switch (tipo) {
    case TipoCampo::Decimal:
    case TipoCampo::Flutuante:
        // Only the display swaps "." for ","; the stored text is left as is.
        return QString(*valor).replace(QLatin1Char('.'), QLatin1Char(','));
    case TipoCampo::DataHora:
        // A stored midnight with milliseconds does not end in " 00:00:00", so it is shown in full.
        return valor->endsWith(QLatin1String(" 00:00:00")) ? valor->left(10) : *valor;
    default:
        return *valor;
    }
}

int ComparaValores(TipoCampo tipo, const Valor& a, const Valor& b)
{
    // When either side is NULL, presence is compared: NULL sorts before any value, and two NULLs
    // are equal.
    if (!a || !b)
        return Compara(a.has_value(), b.has_value());
    switch (tipo) {
    case TipoCampo::Inteiro:
        return Compara(a->toLongLong(), b->toLongLong());
    case TipoCampo::Decimal:
        return ComparaDecimais(*a, *b);
    case TipoCampo::Flutuante:
        return Compara(a->toDouble(), b->toDouble());
    case TipoCampo::Data:
    case TipoCampo::DataHora:
        // Hora values fall to the text comparison below, which orders them correctly because
        // "HH:mm:ss" is zero-padded. Booleans also compare as text, so "False" comes before
        // "True".
        return Compara(MomentoArmazenado(*a), MomentoArmazenado(*b));
    default:
        // QString::compare is case-sensitive by code unit; its sign is reduced to -1, 0 or 1.
        return Compara(a->compare(*b), 0);
    }
}

bool ValoresIguais(TipoCampo tipo, const Valor& a, const Valor& b)
{
    // Only equality trims fixed-width text; ComparaValores, used for sorting and unique keys,
    // still sees the trailing blanks.
    if (tipo == TipoCampo::TextoFixo && a && b)
        return SemBrancosFinais(*a) == SemBrancosFinais(*b);
    return ComparaValores(tipo, a, b) == 0;
}

}  // namespace qarpa
