/*
 * Maps the rules' 1-based positions onto QString's 0-based indexOf and mid. Starts below 1 are
 * clamped, and a missing fragment becomes 0 rather than -1.
 */
#include "errors/TextoPosicional.h"

#include <algorithm>

namespace qarpa {

QString MaiusculaAscii(const QString& texto) {
    QString resultado = texto;
    for (QChar& c : resultado) {
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return resultado;
}

int Posicao(const QString& trecho, const QString& texto, int inicio) {
    // indexOf gives -1 when nothing is found, so the +1 turns it into 0. Posicao("B", "ABC") is
    // indexOf 1 plus 1, which gives 2.
    return texto.indexOf(trecho, std::max(inicio, 1) - 1) + 1;
}

QString Copia(const QString& texto, int inicio, int quantidade) {
    if (inicio < 1) inicio = 1;
    if (quantidade < 1 || inicio > texto.size()) return {};
    return texto.mid(inicio - 1, quantidade);
}

QString CopiaAteFim(const QString& texto, int inicio) { return Copia(texto, inicio, static_cast<int>(texto.size())); }

QString CopiaAte(const QString& texto, int inicio, const QString& fim) {
    const int posicaoFim = Posicao(fim, texto, inicio);
    if (posicaoFim == 0) return CopiaAteFim(texto, inicio);
    // The count is the distance from the clamped start to fim. For "AB\nC" from 1 up to "\n",
    // posicaoFim is 3 and the count is 2, which gives "AB".
    return Copia(texto, inicio, posicaoFim - std::max(inicio, 1));
}

QString SemMarcaDeLinha(const QString& nome) {
    return nome.startsWith(QLatin1Char('-')) ? nome.mid(1) : nome;
}

}  // namespace qarpa
