#include "export/formato/CampoRapido.h"

#include "common/Funcoes.h"

#include <QDate>

namespace qarpa {
namespace {

bool EhDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

int Digito(QChar c) { return c.unicode() - '0'; }

bool SoEspacos(const QString& valor)
{
    return valor.trimmed().isEmpty();
}

void Texto(QString& destino, const QString& valor, int tamanho)
{
    const qsizetype inicio = destino.size();
    destino.append(QStringView(valor).left(tamanho));
    // A control character within the cut moves what follows it: cut again.
    if (TemCaractereDeControle(QStringView(destino).mid(inicio))) {
        destino.truncate(inicio);
        destino.append(SemCaracteresDeControle(valor).left(tamanho));
    }
    destino.resize(inicio + tamanho, QLatin1Char(' '));
}

// The leftmost digits, right-aligned and zero-filled; a blank value is "0".
void Digitos(QString& destino, const QString& valor, int tamanho)
{
    const qsizetype inicio = destino.size();
    destino.resize(inicio + tamanho, QLatin1Char('0'));
    if (SoEspacos(valor)) return;
    int quantos = 0;
    for (QChar c : valor)
        if (EhDigito(c) && ++quantos == tamanho) break;
    QChar* saida = destino.data() + inicio + (tamanho - quantos);
    for (QChar c : valor) {
        if (quantos == 0) break;
        if (EhDigito(c)) {
            *saida++ = c;
            --quantos;
        }
    }
}

// "dd/mm/yyyy" of a real day becomes ddmmyyyy; false for any other shape.
bool DataSimples(QString& destino, const QString& valor)
{
    if (valor.size() != 10 || valor[2] != QLatin1Char('/') || valor[5] != QLatin1Char('/')) return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!EhDigito(valor[i])) return false;
    const int dia = Digito(valor[0]) * 10 + Digito(valor[1]);
    const int mes = Digito(valor[3]) * 10 + Digito(valor[4]);
    const int ano = Digito(valor[6]) * 1000 + Digito(valor[7]) * 100 + Digito(valor[8]) * 10 + Digito(valor[9]);
    if (ano == 0 || !QDate::isValid(ano, mes, dia)) return false;
    destino.append(QStringView(valor).mid(0, 2));
    destino.append(QStringView(valor).mid(3, 2));
    destino.append(QStringView(valor).mid(6, 4));
    return true;
}

// An optional "-", digits, "." and exactly two decimals, no wider than the
// field: the amount's digits right-aligned; false for any other shape.
bool ValorSimples(QString& destino, const QString& valor, int tamanho)
{
    const qsizetype n = valor.size();
    const qsizetype inicio = valor.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (n > tamanho || n - inicio < 4 || valor[n - 3] != QLatin1Char('.')) return false;
    for (qsizetype i = inicio; i < n; ++i)
        if (i != n - 3 && !EhDigito(valor[i])) return false;
    const qsizetype digitos = n - inicio - 1;
    destino.resize(destino.size() + (tamanho - digitos), QLatin1Char('0'));
    destino.append(QStringView(valor).mid(inicio, n - 3 - inicio));
    destino.append(QStringView(valor).right(2));
    return true;
}

}  // namespace

void AcrescentaCampo(QString& destino, TipoCampoLayout tipo, const QString& valor, int tamanho)
{
    switch (tipo) {
    case TipoCampoLayout::S:
        Texto(destino, valor, tamanho);
        return;
    case TipoCampoLayout::I:
        Digitos(destino, valor, tamanho);
        return;
    case TipoCampoLayout::D:
        if (valor.isEmpty()) destino.append(QLatin1String("00000000"));
        else if (!DataSimples(destino, valor)) destino.append(FormataCampo(QStringLiteral("D"), valor, tamanho));
        return;
    case TipoCampoLayout::V:
        if (SoEspacos(valor)) destino.resize(destino.size() + tamanho, QLatin1Char('0'));
        else if (!ValorSimples(destino, valor, tamanho)) destino.append(FormataCampo(QStringLiteral("V"), valor, tamanho));
        return;
    case TipoCampoLayout::Fixo:
    case TipoCampoLayout::ComoGravado:
        destino.append(valor);
        return;
    }
}

}  // namespace qarpa
