#include "export/LinhasPendentes.h"

#include "common/Excecoes.h"
#include "export/LayoutRegistro.h"
#include "export/Windows1252.h"

#include <QDir>
#include <algorithm>
#include <cstring>

namespace qarpa {
namespace {

// Encoding of a line: its Windows-1252 bytes, a run of four or more of one
// byte as Repeticao, the byte and the count, a byte below Mensagem + 1 as
// Literal and the byte. Each character written as "?" follows as
// Substituido, its position and its UTF-16 unit in two bytes each; each memo
// message as Mensagem, its length in two bytes and its UTF-16 bytes. The
// conversion happens here, on the rendering side, so that reading back is
// filling and copying bytes.
constexpr char Repeticao = 0x00;
constexpr char Literal = 0x01;
constexpr char Substituido = 0x02;
constexpr char Mensagem = 0x03;
constexpr qsizetype BlocoEscrita = 1 << 20;
constexpr quint64 JanelaLeitura = 1 << 18;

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

}  // namespace

LinhasPendentes::LinhasPendentes() : arquivo_(QDir::tempPath() + QStringLiteral("/qarpa-registro100-XXXXXX"))
{
    if (!arquivo_.open())
        throw ErroArquivo(QStringLiteral("Não foi possível criar o arquivo temporário %1: %2")
                              .arg(arquivo_.fileTemplate(), arquivo_.errorString()));
    pendente_.reserve(BlocoEscrita + 8 * TamanhoRegistro);
}

void LinhasPendentes::acrescenta(quint32 grupo, bool credito, const QString& linha, const QStringList& mensagens)
{
    const qsizetype inicio = pendente_.size();
    Codifica(pendente_, linha, mensagens);
    const quint32 tamanho = quint32(pendente_.size() - inicio);
    entradas_.push_back({tamanhoArquivo_ + quint64(inicio), grupo, (tamanho << 1) | (credito ? 1u : 0u)});
    if (pendente_.size() >= BlocoEscrita) descarrega();
}

void LinhasPendentes::descarrega()
{
    if (pendente_.isEmpty()) return;
    if (arquivo_.write(pendente_) != pendente_.size())
        throw ErroArquivo(QStringLiteral("Erro ao gravar o arquivo temporário %1: %2")
                              .arg(arquivo_.fileName(), arquivo_.errorString()));
    tamanhoArquivo_ += quint64(pendente_.size());
    pendente_.resize(0);  // keeps the block allocated
}

void LinhasPendentes::ordena(const std::vector<quint32>& posicaoDoGrupo)
{
    descarrega();
    std::stable_sort(entradas_.begin(), entradas_.end(), [&posicaoDoGrupo](const Entrada& a, const Entrada& b) {
        const quint32 x = posicaoDoGrupo[a.grupo];
        const quint32 y = posicaoDoGrupo[b.grupo];
        if (x != y) return x < y;
        return !a.credito() && b.credito();
    });
}

void LinhasPendentes::le(const Entrada& entrada, QByteArray& linha, QList<CaractereSubstituido>& substituidos,
                         QStringList& mensagens)
{
    // Lines of one group lie in ascending order in the file: one read brings a
    // window of many of them.
    const quint64 fim = entrada.deslocamento + entrada.tamanho();
    if (entrada.deslocamento < inicioJanela_ || fim > inicioJanela_ + quint64(leitura_.size())) {
        const qint64 quantos = qint64(std::min<quint64>(std::max<quint64>(JanelaLeitura, entrada.tamanho()),
                                                        tamanhoArquivo_ - entrada.deslocamento));
        leitura_.resize(quantos);
        if (!arquivo_.seek(qint64(entrada.deslocamento)) || arquivo_.read(leitura_.data(), quantos) != quantos)
            throw ErroArquivo(QStringLiteral("Erro ao ler o arquivo temporário %1: %2")
                                  .arg(arquivo_.fileName(), arquivo_.errorString()));
        inicioJanela_ = entrada.deslocamento;
    }
    const char* p = leitura_.constData() + (entrada.deslocamento - inicioJanela_);
    Decodifica(p, p + entrada.tamanho(), linha, substituidos, mensagens);
}

}  // namespace qarpa
