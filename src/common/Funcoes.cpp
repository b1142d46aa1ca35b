// Text and digit helpers of Funcoes.
#include "common/Funcoes.h"

#include <algorithm>

namespace qarpa {

namespace {

// Only ASCII digits: QChar::isDigit would also take other scripts' digits.
bool EhDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

QString TiraEnter(const QString& texto) {
    QString resultado = texto;
    resultado.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return resultado;
}

namespace {

bool EhControle(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

}  // namespace

bool TemCaractereDeControle(QStringView texto) {
    return std::any_of(texto.begin(), texto.end(), EhControle);
}

QString SemCaracteresDeControle(const QString& texto) {
    if (!TemCaractereDeControle(texto)) return texto;
    QString resultado;
    resultado.reserve(texto.size());
    for (QChar c : texto) {
        if (c == QLatin1Char('\t'))
            resultado += QLatin1Char(' ');
        else if (!EhControle(c))
            resultado += c;
    }
    return resultado;
}

QString SemBrancosFinais(const QString& texto) {
    qsizetype fim = texto.size();
    while (fim > 0 && texto.at(fim - 1) == QLatin1Char(' ')) --fim;
    return texto.left(fim);
}

QString SoNumero(const QString& texto) {
    QString digitos;
    for (QChar c : texto)
        if (EhDigito(c)) digitos += c;
    return digitos;
}

QString ZeroEsquerda(const QString& texto, int tamanho) {
    QString digitos;
    for (QChar c : texto)
        if (EhNumero(QString(c))) digitos += c;
    return Direita(Replica(tamanho - digitos.size(), QLatin1Char('0')) + digitos, tamanho);
}

bool EhNumero(const QString& caractere) {
    return caractere.size() == 1 && EhDigito(caractere[0]);
}

QString Replica(int quantidade, QChar caractere) {
    return quantidade > 0 ? QString(quantidade, caractere) : QString();
}

QString Direita(const QString& texto, int quantidade) {
    return quantidade > 0 ? texto.right(quantidade) : QString();
}

}  // namespace qarpa
