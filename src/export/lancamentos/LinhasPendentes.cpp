#include "export/lancamentos/LinhasPendentes.h"

#include "common/Excecoes.h"
#include "export/formato/LayoutRegistro.h"
#include "export/formato/Windows1252.h"

#include <QDir>
#include <algorithm>
#include <cstring>

namespace qarpa {
namespace {

// Encoding of a line, after its encoded length in four bytes: its
// Windows-1252 bytes, a run of four or more of one byte as Repeticao, the
// byte and the count, a byte below Mensagem + 1 as Literal and the byte.
// Each character written as "?" follows as Substituido, its position and its
// UTF-16 unit in two bytes each; each memo message as Mensagem, its length in
// two bytes and its UTF-16 bytes. The conversion happens here, on the
// rendering side, so that reading back is filling and copying bytes.
constexpr char Repeticao = 0x00;
constexpr char Literal = 0x01;
constexpr char Substituido = 0x02;
constexpr char Mensagem = 0x03;
// Past this many bytes held in memory, the lines go to the file. More makes
// longer stretches, so fewer and larger reads back.
constexpr qsizetype LimiteEmMemoria = 8 << 20;
constexpr qsizetype BytesTamanho = sizeof(quint32);

void AcrescentaDois(QByteArray& saida, char16_t valor)
{
    saida.append(char(valor >> 8));
    saida.append(char(valor & 0xFF));
}

char16_t LeDois(const char* p)
{
    return char16_t((uchar(p[0]) << 8) | uchar(p[1]));
}

// Writes at `p`, which has room for two bytes per input byte; returns the end.
char* CodificaBytes(char* p, const QByteArray& bytes)
{
    const char* c = bytes.constData();
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const char b = c[i];
        qsizetype fim = i + 1;
        while (fim < n && c[fim] == b && fim - i < 255) ++fim;
        if (fim - i >= 4) {
            *p++ = Repeticao;
            *p++ = b;
            *p++ = char(uchar(fim - i));
            i = fim;
            continue;
        }
        if (uchar(b) <= uchar(Mensagem)) *p++ = Literal;
        *p++ = b;
        ++i;
    }
    return p;
}

void Codifica(QByteArray& saida, const QString& linha, const QStringList& mensagens)
{
    QList<qsizetype> substituidos;
    const QByteArray bytes = ParaWindows1252(linha, substituidos);
    const qsizetype inicio = saida.size();
    saida.resize(inicio + 2 * bytes.size());
    char* fim = CodificaBytes(saida.data() + inicio, bytes);
    saida.resize(fim - saida.constData());
    for (const qsizetype posicao : substituidos) {
        saida.append(Substituido);
        AcrescentaDois(saida, char16_t(posicao));
        AcrescentaDois(saida, linha[posicao].unicode());
    }
    for (const QString& mensagem : mensagens) {
        const qsizetype tamanho = std::min<qsizetype>(mensagem.size(), 0xFFFF);
        saida.append(Mensagem);
        AcrescentaDois(saida, char16_t(tamanho));
        for (qsizetype i = 0; i < tamanho; ++i) AcrescentaDois(saida, mensagem[i].unicode());
    }
}

void Decodifica(const char* p, const char* fim, QByteArray& linha, QList<CaractereSubstituido>& substituidos,
                QStringList& mensagens)
{
    linha.resize(TamanhoRegistro);
    qsizetype tamanho = 0;
    // Room for n more bytes; a line longer than a record still reads whole.
    const auto reserva = [&](qsizetype n) {
        if (tamanho + n > linha.size()) linha.resize(std::max(tamanho + n, 2 * linha.size()));
        return linha.data() + tamanho;
    };
    substituidos.clear();
    mensagens.clear();
    while (p < fim) {
        if (*p == Repeticao) {
            const int vezes = uchar(p[2]);
            std::memset(reserva(vezes), p[1], std::size_t(vezes));
            tamanho += vezes;
            p += 3;
        } else if (*p == Literal) {
            *reserva(1) = p[1];
            ++tamanho;
            p += 2;
        } else if (*p == Substituido) {
            substituidos.append({0, LeDois(p + 1) + 1, QChar(LeDois(p + 3))});
            p += 5;
        } else if (*p == Mensagem) {
            const int quantos = LeDois(p + 1);
            p += 3;
            QString mensagem(quantos, Qt::Uninitialized);
            for (int i = 0; i < quantos; ++i, p += 2) mensagem[i] = QChar(LeDois(p));
            mensagens.append(mensagem);
        } else {
            // A stretch of plain bytes is copied at once.
            const char* q = p;
            while (q < fim && uchar(*q) > uchar(Mensagem)) ++q;
            std::memcpy(reserva(q - p), p, std::size_t(q - p));
            tamanho += q - p;
            p = q;
        }
    }
    linha.resize(tamanho);
}

[[noreturn]] void FalhaGravacao(const QFile& arquivo)
{
    throw ErroArquivo(QStringLiteral("Erro ao gravar o arquivo temporário %1: %2")
                          .arg(arquivo.fileName(), arquivo.errorString()));
}

}  // namespace

LinhasPendentes::LinhasPendentes() : arquivo_(QDir::tempPath() + QStringLiteral("/qarpa-registro100-XXXXXX"))
{
    if (!arquivo_.open())
        throw ErroArquivo(QStringLiteral("Não foi possível criar o arquivo temporário %1: %2")
                              .arg(arquivo_.fileTemplate(), arquivo_.errorString()));
    bloco_.reserve(LimiteEmMemoria + 8 * TamanhoRegistro);
}

void LinhasPendentes::acrescenta(quint32 grupo, bool credito, const QString& linha, const QStringList& mensagens)
{
    const quint32 lado = 2 * grupo + (credito ? 1u : 0u);
    lados_ = std::max(lados_, lado + 1);
    const qsizetype inicio = bloco_.size();
    bloco_.resize(inicio + BytesTamanho);
    Codifica(bloco_, linha, mensagens);
    const quint32 tamanho = quint32(bloco_.size() - inicio - BytesTamanho);
    std::memcpy(bloco_.data() + inicio, &tamanho, BytesTamanho);
    pendentes_.push_back({lado, tamanho + quint32(BytesTamanho), inicio});
    ++quantidade_;
    if (bloco_.size() >= LimiteEmMemoria) descarrega();
}

void LinhasPendentes::descarrega()
{
    if (pendentes_.empty()) return;
    std::stable_sort(pendentes_.begin(), pendentes_.end(),
                     [](const Pendente& a, const Pendente& b) { return a.lado < b.lado; });
    agrupado_.resize(bloco_.size());
    char* destino = agrupado_.data();
    for (std::size_t i = 0; i < pendentes_.size(); ++i) {
        const Pendente& linha = pendentes_[i];
        if (i == 0 || linha.lado != pendentes_[i - 1].lado)
            trechos_.push_back({tamanhoArquivo_ + quint64(destino - agrupado_.constData()), 0, linha.lado});
        std::memcpy(destino, bloco_.constData() + linha.inicio, linha.tamanho);
        destino += linha.tamanho;
        trechos_.back().tamanho += linha.tamanho;
    }
    if (arquivo_.write(agrupado_) != agrupado_.size()) FalhaGravacao(arquivo_);
    tamanhoArquivo_ += quint64(agrupado_.size());
    bloco_.resize(0);  // both keep their memory for the next lines
    pendentes_.clear();
}

void LinhasPendentes::ordena(const std::vector<quint32>& ordem)
{
    descarrega();
    if (!arquivo_.flush()) FalhaGravacao(arquivo_);
    // The rank of each side in the writing order; a side of a group that
    // the order lacks is not read back.
    constexpr quint32 Ausente = ~0u;
    std::vector<quint32> posicao(lados_, Ausente);
    for (quint32 i = 0; i < ordem.size(); ++i)
        for (const quint32 credito : {0u, 1u})
            if (2 * ordem[i] + credito < posicao.size()) posicao[2 * ordem[i] + credito] = 2 * i + credito;
    std::erase_if(trechos_, [&posicao](const Trecho& t) { return posicao[t.lado] == Ausente; });
    std::stable_sort(trechos_.begin(), trechos_.end(),
                     [&posicao](const Trecho& a, const Trecho& b) { return posicao[a.lado] < posicao[b.lado]; });
    proximoTrecho_ = 0;
    leitura_.clear();
    cursor_ = 0;
}

bool LinhasPendentes::proxima(QByteArray& linha, QList<CaractereSubstituido>& substituidos, QStringList& mensagens)
{
    while (cursor_ == leitura_.size()) {
        if (proximoTrecho_ == trechos_.size()) return false;
        leTrecho(trechos_[proximoTrecho_++]);
    }
    quint32 tamanho;
    std::memcpy(&tamanho, leitura_.constData() + cursor_, BytesTamanho);
    const char* p = leitura_.constData() + cursor_ + BytesTamanho;
    Decodifica(p, p + tamanho, linha, substituidos, mensagens);
    cursor_ += BytesTamanho + qsizetype(tamanho);
    return true;
}

void LinhasPendentes::leTrecho(const Trecho& trecho)
{
    leitura_.resize(qsizetype(trecho.tamanho));
    if (!arquivo_.seek(qint64(trecho.deslocamento)) || arquivo_.read(leitura_.data(), leitura_.size()) != leitura_.size())
        throw ErroArquivo(QStringLiteral("Erro ao ler o arquivo temporário %1: %2")
                              .arg(arquivo_.fileName(), arquivo_.errorString()));
    cursor_ = 0;
}

}  // namespace qarpa
