/*
 * Gives each entry row a dense group number, in the order groups are first seen, keyed by its
 * event code and, when grouping by key, its key. The sort then reproduces the engine's ordering:
 * numeric event columns by value, text event columns by Windows-1252 bytes.
 */
#include "export/lancamentos/GruposLancamento.h"

#include "common/Decimal.h"
#include "common/Funcoes.h"
#include "export/formato/Windows1252.h"

#include <algorithm>
#include <compare>
#include <cstring>

namespace qarpa {
namespace {

bool Numerica(fb::TipoColuna tipo)
{
    return tipo == fb::TipoColuna::Inteiro || tipo == fb::TipoColuna::Decimal;
}

// Empty (NULL) first, as the engine sorts NULLs first in ascending order.
std::strong_ordering ComparaNumeros(const QString& a, const QString& b)
{
    // With a empty and b "5", false <=> true gives less, so a sorts first; two empty values
    // compare equal.
    if (a.isEmpty() || b.isEmpty()) return b.isEmpty() <=> a.isEmpty();
    return Decimal::Converte(a) <=> Decimal::Converte(b);
}

std::strong_ordering ComparaTextos(const QString& a, const QString& b)
{
    // The substitution positions are discarded. A unit the code page lacks becomes "?", so codes
    // that differ only in such units compare equal.
    QList<qsizetype> ignorados;
    const QByteArray x = ParaWindows1252(a, ignorados);
    const QByteArray y = ParaWindows1252(b, ignorados);
    // memcmp compares the bytes as unsigned over the shorter length; on a tie the shorter text
    // sorts first, so "AB" comes before "ABC".
    const int r = std::memcmp(x.constData(), y.constData(), size_t(std::min(x.size(), y.size())));
    if (r != 0) return r <=> 0;
    return x.size() <=> y.size();
}

}  // namespace

// The event column's declared type is read once here and fixes whether every event code is
// compared as a number or as text.
GruposLancamento::GruposLancamento(const fb::Comando& consulta, bool porChave)
    : colunaEvento_(consulta.indiceColuna(QStringLiteral("EVTCE"))),
      colunaChave_(porChave ? consulta.indiceColuna(QStringLiteral("CHAVE")) : -1),
      eventoNumerico_(Numerica(consulta.colunas().at(colunaEvento_).tipo))
{
}

quint32 GruposLancamento::grupoDe(const LinhaConsulta& valores)
{
    Grupo grupo{SemBrancosFinais(valores[std::size_t(colunaEvento_)].value_or(QString())),
                colunaChave_ < 0 ? QString() : valores[std::size_t(colunaChave_)].value_or(QString()).trimmed()};
    // The 0x1F unit separates event and key, so ("1","23") and ("12","3") get different texts as
    // long as no event code holds that unit.
    const QString texto = colunaChave_ < 0 ? grupo.evento : grupo.evento + QChar(0x1F) + grupo.chave;
    const auto achado = porTexto_.constFind(texto);
    if (achado != porTexto_.constEnd()) return achado.value();
    // A group's number is its index in grupos_, so grupos_[n] is group n and quantidade() is one
    // past the highest number.
    const quint32 numero = quint32(grupos_.size());
    porTexto_.insert(texto, numero);
    grupos_.push_back(std::move(grupo));
    return numero;
}

std::vector<quint32> GruposLancamento::ordem() const
{
    std::vector<quint32> ordem(grupos_.size());
    for (quint32 i = 0; i < ordem.size(); ++i) ordem[i] = i;
    // The sort is stable and starts from ascending numbers, so groups that compare equal keep the
    // order in which they were first seen. Keys are compared as numbers through ComparaNumeros.
    // When there is no key column every key is empty, so keys tie.
    std::stable_sort(ordem.begin(), ordem.end(), [this](quint32 a, quint32 b) {
        const Grupo& x = grupos_[a];
        const Grupo& y = grupos_[b];
        const auto evento = eventoNumerico_ ? ComparaNumeros(x.evento, y.evento) : ComparaTextos(x.evento, y.evento);
        if (evento != 0) return evento < 0;
        return ComparaNumeros(x.chave, y.chave) < 0;
    });
    return ordem;
}

}  // namespace qarpa
