#include "data/firebird/Win1252.h"

#include <array>

namespace qarpa::fb {

namespace {

// WIN1252 differs from Latin-1 only in 0x80..0x9F; the five bytes it leaves
// undefined keep their C1 code points so that they round-trip.
constexpr std::array<char16_t, 32> faixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char16_t, 256> montaTabela() {
    std::array<char16_t, 256> tabela{};
    for (int i = 0; i < 256; ++i)
        tabela[i] = static_cast<char16_t>(i);
    for (int i = 0; i < 32; ++i)
        tabela[0x80 + i] = faixa80[i];
    return tabela;
}

constexpr std::array<char16_t, 256> tabela = montaTabela();

char paraByte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (faixa80[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QString deWin1252(const char* bytes, qsizetype tamanho) {
    const auto* u = reinterpret_cast<const unsigned char*>(bytes);
    qsizetype i = 0;
    while (i < tamanho && (u[i] < 0x80 || u[i] >= 0xA0))
        ++i;
    // Most texts never touch 0x80..0x9F, where Qt's Latin-1 path is exact.
    if (i == tamanho)
        return QString::fromLatin1(bytes, tamanho);
    QString texto(tamanho, Qt::Uninitialized);
    char16_t* destino = reinterpret_cast<char16_t*>(texto.data());
    for (qsizetype j = 0; j < tamanho; ++j)
        destino[j] = tabela[u[j]];
    return texto;
}

QByteArray paraWin1252(const QString& texto) {
    QByteArray bytes(texto.size(), Qt::Uninitialized);
    const char16_t* origem = reinterpret_cast<const char16_t*>(texto.constData());
    for (qsizetype i = 0; i < texto.size(); ++i)
        bytes[i] = paraByte(origem[i]);
    return bytes;
}

}  // namespace qarpa::fb
