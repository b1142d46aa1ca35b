#include "export/LinhasPendentes.h"

#include "common/Excecoes.h"
#include "export/LayoutRegistro.h"

#include <QDir>
#include <algorithm>

namespace qarpa {
namespace {

// Encoding of a line: ASCII characters as one byte; a run of four or more
// of the same ASCII character as Repeticao, the character and the count;
// anything else as Largo and its two UTF-16 bytes. Each memo message
// follows as Mensagem, its length in two bytes and its UTF-16 bytes.
constexpr char Repeticao = 0x01;
constexpr char Largo = 0x02;
constexpr char Mensagem = 0x03;
constexpr qsizetype BlocoEscrita = 1 << 20;

bool Simples(char16_t c) { return c >= 0x20 && c < 0x80; }

void AcrescentaLargo(QByteArray& saida, char16_t c)
{
    saida.append(char(c >> 8));
    saida.append(char(c & 0xFF));
}

char16_t LeLargo(const char* p)
{
    return char16_t((uchar(p[0]) << 8) | uchar(p[1]));
}

void Codifica(QByteArray& saida, const QString& linha, const QStringList& mensagens)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(linha.utf16());
    const qsizetype n = linha.size();
    for (qsizetype i = 0; i < n;) {
        const char16_t c = p[i];
        qsizetype fim = i + 1;
        while (fim < n && p[fim] == c && fim - i < 255) ++fim;
        if (Simples(c) && fim - i >= 4) {
            saida.append(Repeticao);
            saida.append(char(c));
            saida.append(char(uchar(fim - i)));
            i = fim;
        } else if (Simples(c)) {
            saida.append(char(c));
            ++i;
        } else {
            saida.append(Largo);
            AcrescentaLargo(saida, c);
            ++i;
        }
    }
    for (const QString& mensagem : mensagens) {
        const qsizetype tamanho = std::min<qsizetype>(mensagem.size(), 0xFFFF);
        saida.append(Mensagem);
        AcrescentaLargo(saida, char16_t(tamanho));
        for (qsizetype i = 0; i < tamanho; ++i) AcrescentaLargo(saida, mensagem[i].unicode());
    }
}

void Decodifica(const QByteArray& bytes, QString& linha, QStringList& mensagens)
{
    linha.clear();
    linha.reserve(TamanhoRegistro);
    mensagens.clear();
    const char* p = bytes.constData();
    const char* fim = p + bytes.size();
    while (p < fim) {
        if (*p == Repeticao) {
            linha.append(QString(uchar(p[2]), QChar(uchar(p[1]))));
            p += 3;
        } else if (*p == Largo) {
            linha.append(QChar(LeLargo(p + 1)));
            p += 3;
        } else if (*p == Mensagem) {
            const int tamanho = LeLargo(p + 1);
            p += 3;
            QString mensagem(tamanho, Qt::Uninitialized);
            for (int i = 0; i < tamanho; ++i, p += 2) mensagem[i] = QChar(LeLargo(p));
            mensagens.append(mensagem);
        } else {
            linha.append(QLatin1Char(*p++));
        }
    }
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

void LinhasPendentes::le(const Entrada& entrada, QString& linha, QStringList& mensagens)
{
    leitura_.resize(entrada.tamanho());
    if (!arquivo_.seek(qint64(entrada.deslocamento)) ||
        arquivo_.read(leitura_.data(), leitura_.size()) != leitura_.size())
        throw ErroArquivo(QStringLiteral("Erro ao ler o arquivo temporário %1: %2")
                              .arg(arquivo_.fileName(), arquivo_.errorString()));
    Decodifica(leitura_, linha, mensagens);
}

}  // namespace qarpa
