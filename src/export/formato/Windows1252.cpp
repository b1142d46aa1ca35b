#include "export/formato/Windows1252.h"

#include <array>
#include <optional>

namespace qarpa {
namespace {

// Unicode of the bytes 0x80 to 0x9F, where Windows-1252 departs from
// Latin-1; zero marks the five bytes it leaves undefined.
constexpr std::array<char16_t, 32> faixa80{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::optional<char> Byte(char16_t unidade)
{
    if (unidade < 0x80 || (unidade >= 0xA0 && unidade <= 0xFF))
        return static_cast<char>(unidade);
    for (std::size_t i = 0; i < faixa80.size(); ++i)
        if (faixa80[i] != 0 && faixa80[i] == unidade)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

}  // namespace

bool DefinidoNoWindows1252(unsigned char byte)
{
    return byte < 0x80 || byte >= 0xA0 || faixa80[byte - 0x80] != 0;
}

QByteArray ParaWindows1252(QStringView texto, QList<qsizetype>& substituidos)
{
    // Sized once and filled in place; the spare room takes a line end
    // appended by the caller without a reallocation.
    QByteArray bytes;
    bytes.reserve(texto.size() + 2);
    bytes.resize(texto.size());
    char* saida = bytes.data();
    const char16_t* entrada = texto.utf16();
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t unidade = entrada[i];
        if (unidade < 0x80) {
            saida[i] = static_cast<char>(unidade);
        } else if (const auto byte = Byte(unidade)) {
            saida[i] = *byte;
        } else {
            saida[i] = '?';
            substituidos.append(i);
        }
    }
    return bytes;
}

}  // namespace qarpa
