// Date and month helpers of Funcoes.
#include "common/ConverteInteiro.h"
#include "common/Excecoes.h"
#include "common/Funcoes.h"

#include <QRegularExpression>

#include <array>
#include <stdexcept>

namespace qarpa {

namespace {

void ExigeMes(int mes) {
    if (mes < 1 || mes > 12) throw std::out_of_range("month outside 1 to 12: " + std::to_string(mes));
}

}  // namespace

QDate ConverteData(const QString& texto) {
    static const QRegularExpression formato(
        QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$"));
    const QRegularExpressionMatch partes = formato.match(texto.trimmed());
    if (partes.hasMatch()) {
        const QDate data(partes.captured(3).toInt(), partes.captured(2).toInt(),
                         partes.captured(1).toInt());
        if (data.isValid()) return data;
    }
    throw ErroConversao(QStringLiteral("'%1' is not a valid date").arg(texto));
}

QString UltimoDia(const QString& mes, const QString& ano) {
    const QString mm = mes.size() == 1 ? QLatin1Char('0') + mes : mes;
    const int anoNumero = ConverteInteiro(ano);
    static const QStringList meses31 = {"01", "03", "05", "07", "08", "10", "12"};
    static const QStringList meses30 = {"04", "06", "09", "11"};
    if (meses31.contains(mm)) return QStringLiteral("31");
    if (meses30.contains(mm)) return QStringLiteral("30");
    if (mm == QLatin1String("02"))
        return QDate::isLeapYear(anoNumero) ? QStringLiteral("29") : QStringLiteral("28");
    return QString();
}

int DiasMes(int mes, int ano) {
    ExigeMes(mes);
    return QDate(ano, mes, 1).addMonths(1).addDays(-1).day();
}

QString NomeMes(const QString& mes) {
    static const std::array<const char*, 12> abreviaturas = {
        "Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    const int numero = ConverteInteiro(mes);
    ExigeMes(numero);
    return QString::fromLatin1(abreviaturas[numero - 1]);
}

}  // namespace qarpa
