#include "export/verificacao/VerificaCampos.h"

#include "export/formato/ErroLayout.h"
#include "export/formato/MontaRegistro.h"

#include <QDate>
#include <algorithm>
#include <charconv>
#include <cstring>

namespace qarpa {
namespace {

bool Digito(char byte) { return byte >= '0' && byte <= '9'; }

int Numero(QByteArrayView digitos)
{
    int valor = 0;
    for (char byte : digitos) valor = valor * 10 + (byte - '0');
    return valor;
}

constexpr qsizetype PalavrasLinha = (TamanhoRegistro + 7) / 8;

quint64 Palavra(const char* bytes)
{
    quint64 palavra;
    std::memcpy(&palavra, bytes, 8);
    return palavra;
}

// The 0x80 bit of each byte of x that is not an ASCII digit.
quint64 NaoDigitos(quint64 x)
{
    constexpr quint64 uns = 0x0101010101010101ull;
    constexpr quint64 restos = 0x7F * uns;
    const quint64 y = x & restos;
    // With the top bit aside: below "0" when adding 0x50 stays under 0x80,
    // above "9" when adding 0x46 reaches it.
    return (x | ~(y + 0x50 * uns) | (y + 0x46 * uns)) & 0x80 * uns;
}

bool DataValida(QByteArrayView ddmmaaaa)
{
    if (ddmmaaaa == QByteArrayView("00000000")) return true;  // no date
    return ddmmaaaa.size() == 8 &&
           QDate::isValid(Numero(ddmmaaaa.sliced(4, 4)), Numero(ddmmaaaa.sliced(2, 2)), Numero(ddmmaaaa.first(2)));
}

}  // namespace

QString TextoVisivel(QByteArrayView bytes)
{
    QString texto = QString::fromLatin1(bytes.data(), bytes.size());
    for (QChar& c : texto)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0)) c = QLatin1Char('?');
    return texto;
}

QString DescreveByte(char byte)
{
    const auto valor = static_cast<unsigned char>(byte);
    if (valor >= 0x20 && valor < 0x7F) return QStringLiteral("\"%1\"").arg(QLatin1Char(byte));
    return QStringLiteral("byte 0x%1").arg(QString::number(valor, 16).toUpper().rightJustified(2, QLatin1Char('0')));
}

VerificadorCampos::VerificadorCampos(const LayoutRegistro& layout) : layout_(layout)
{
    QByteArray modelo(PalavrasLinha * 8, '\0'), fixa(PalavrasLinha * 8, '\0'), digitos(PalavrasLinha * 8, '\0');
    for (const CampoLayout& campo : layout.campos) {
        Regra regra{&campo, {}};
        const qsizetype inicio = campo.posicao - 1;
        if (campo.origem.tipo == OrigemCampo::Tipo::Constante) {
            regra.constante =
                RenderizaCampo(campo.tipo, QString::fromUtf8(campo.origem.conteudo), campo.tamanho).toLatin1();
            modelo.replace(inicio, regra.constante.size(), regra.constante);
            fixa.replace(inicio, regra.constante.size(), QByteArray(regra.constante.size(), '\xFF'));
        } else if (campo.origem.tipo == OrigemCampo::Tipo::NumeroLinha) {
            numeroLinha_ = &campo;
        } else if (campo.tipo == TipoCampoLayout::I || campo.tipo == TipoCampoLayout::V ||
                   campo.tipo == TipoCampoLayout::D) {
            digitos.replace(inicio, campo.tamanho, QByteArray(campo.tamanho, '\x80'));
            if (campo.tipo == TipoCampoLayout::D) datas_.push_back(&campo);
        }
        regras_.push_back(std::move(regra));
    }
    for (qsizetype i = 0; i < PalavrasLinha; ++i) {
        modelo_.push_back(Palavra(modelo.constData() + 8 * i));
        mascaraFixa_.push_back(Palavra(fixa.constData() + 8 * i));
        mascaraDigitos_.push_back(Palavra(digitos.constData() + 8 * i));
    }
}

const CampoLayout& VerificadorCampos::campo(const char* nome) const
{
    for (const CampoLayout& campo : layout_.campos)
        if (qstrcmp(campo.origem.nome, nome) == 0) return campo;
    throw ErroLayout(QStringLiteral("Layout do registro %1 sem o campo %2")
                         .arg(QLatin1String(layout_.registro), QLatin1String(nome)));
}

const CampoLayout* VerificadorCampos::campoNaPosicao(qint64 posicao) const
{
    for (const CampoLayout& campo : layout_.campos)
        if (posicao >= campo.posicao && posicao < campo.posicao + campo.tamanho) return &campo;
    return nullptr;
}

ProblemaArquivo VerificadorCampos::problema(qint64 numeroLinha, qint64 coluna, const CampoLayout& campo,
                                            const QString& descricao) const
{
    return {numeroLinha, coluna, QLatin1String(layout_.registro), campo.numero, QLatin1String(campo.origem.nome),
            descricao};
}

bool VerificadorCampos::conforme(QByteArrayView linha, qint64 numeroLinha) const
{
    static_assert(TamanhoRegistro % 8 == 0, "a line is whole words");
    quint64 desvios = 0;
    for (qsizetype i = 0; i < PalavrasLinha; ++i) {
        const quint64 x = Palavra(linha.data() + 8 * i);
        desvios |= ((x ^ modelo_[i]) & mascaraFixa_[i]) | (NaoDigitos(x) & mascaraDigitos_[i]);
    }
    if (desvios != 0) return false;
    for (const CampoLayout* data : datas_)
        if (!DataValida(trecho(linha, *data))) return false;
    if (!numeroLinha_) return true;
    // The number zero-filled to the field, its leftmost digits when wider.
    char numero[24];
    const int digitos = int(std::to_chars(numero, numero + sizeof numero, numeroLinha).ptr - numero);
    const int tamanho = numeroLinha_->tamanho;
    const QByteArrayView texto = trecho(linha, *numeroLinha_);
    const int zeros = std::max(tamanho - digitos, 0);
    return std::all_of(texto.begin(), texto.begin() + zeros, [](char c) { return c == '0'; }) &&
           std::memcmp(texto.data() + zeros, numero, std::size_t(tamanho - zeros)) == 0;
}

void VerificadorCampos::verifica(QByteArrayView linha, qint64 numeroLinha, const DestinoProblemas& destino) const
{
    if (conforme(linha, numeroLinha)) return;
    for (const Regra& regra : regras_) {
        const CampoLayout& campo = *regra.campo;
        const QByteArrayView texto = trecho(linha, campo);
        if (campo.origem.tipo == OrigemCampo::Tipo::Constante) {
            verificaConstante(regra, texto, numeroLinha, destino);
            continue;
        }
        if (campo.origem.tipo == OrigemCampo::Tipo::NumeroLinha) {
            const QByteArray esperado = QByteArray::number(numeroLinha).rightJustified(campo.tamanho, '0', true);
            if (texto != esperado && std::all_of(texto.begin(), texto.end(), Digito))
                destino(problema(numeroLinha, campo.posicao, campo,
                                 QStringLiteral("sequência da linha %1, esperada %2").arg(TextoVisivel(texto), TextoVisivel(esperado))));
            else if (texto != esperado)
                verificaDigitos(campo, texto, numeroLinha, destino);
            continue;
        }
        switch (campo.tipo) {
        case TipoCampoLayout::I:
        case TipoCampoLayout::V:
            verificaDigitos(campo, texto, numeroLinha, destino);
            break;
        case TipoCampoLayout::D:
            if (!std::all_of(texto.begin(), texto.end(), Digito))
                verificaDigitos(campo, texto, numeroLinha, destino);
            else if (!DataValida(texto))
                destino(problema(numeroLinha, campo.posicao, campo,
                                 QStringLiteral("data inválida \"%1\" (DDMMAAAA ou 00000000)").arg(TextoVisivel(texto))));
            break;
        case TipoCampoLayout::S:
        case TipoCampoLayout::Fixo:
        case TipoCampoLayout::ComoGravado:
            break;
        }
    }
}

void VerificadorCampos::verificaConstante(const Regra& regra, QByteArrayView texto, qint64 numeroLinha,
                                          const DestinoProblemas& destino) const
{
    if (texto == regra.constante) return;
    const CampoLayout& campo = *regra.campo;
    const qsizetype ultimo = std::min(texto.size(), regra.constante.size()) - 1;
    qsizetype diferente = 0;
    while (diferente < ultimo && texto[diferente] == regra.constante[diferente]) ++diferente;
    const bool branco = regra.constante.count(' ') == regra.constante.size();
    const QString descricao =
        branco ? QStringLiteral("%1 onde o campo deve estar em branco").arg(DescreveByte(texto[diferente]))
               : QStringLiteral("\"%1\" em vez de \"%2\"").arg(TextoVisivel(texto), QString::fromLatin1(regra.constante));
    destino(problema(numeroLinha, campo.posicao + diferente, campo, descricao));
}

void VerificadorCampos::verificaDigitos(const CampoLayout& campo, QByteArrayView texto, qint64 numeroLinha,
                                        const DestinoProblemas& destino) const
{
    const char* tipo = campo.tipo == TipoCampoLayout::V   ? "de valor (V)"
                       : campo.tipo == TipoCampoLayout::D ? "de data (D)"
                                                          : "só de dígitos (I)";
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (Digito(texto[i])) continue;
        destino(problema(numeroLinha, campo.posicao + i, campo,
                         QStringLiteral("%1 em campo %2").arg(DescreveByte(texto[i]), QString::fromUtf8(tipo))));
        return;
    }
}

}  // namespace qarpa
