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
constexpr quint64 JanelaLeitura = 1 << 18;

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

// Writes at `p`, which has room for three bytes per character; returns the end.
char* CodificaLinha(char* p, const QString& linha)
{
    const char16_t* c = reinterpret_cast<const char16_t*>(linha.utf16());
    const qsizetype n = linha.size();
    for (qsizetype i = 0; i < n;) {
        const char16_t u = c[i];
        qsizetype fim = i + 1;
        while (fim < n && c[fim] == u && fim - i < 255) ++fim;
        if (Simples(u) && fim - i >= 4) {
            *p++ = Repeticao;
            *p++ = char(u);
            *p++ = char(uchar(fim - i));
            i = fim;
        } else if (Simples(u)) {
            *p++ = char(u);
            ++i;
        } else {
            *p++ = Largo;
            *p++ = char(u >> 8);
            *p++ = char(u & 0xFF);
            ++i;
        }
    }
    return p;
}

void Codifica(QByteArray& saida, const QString& linha, const QStringList& mensagens)
{
    const qsizetype inicio = saida.size();
    saida.resize(inicio + 3 * linha.size());
    char* fim = CodificaLinha(saida.data() + inicio, linha);
    saida.resize(fim - saida.constData());
    for (const QString& mensagem : mensagens) {
        const qsizetype tamanho = std::min<qsizetype>(mensagem.size(), 0xFFFF);
        saida.append(Mensagem);
        AcrescentaLargo(saida, char16_t(tamanho));
        for (qsizetype i = 0; i < tamanho; ++i) AcrescentaLargo(saida, mensagem[i].unicode());
    }
}

void Decodifica(const char* p, const char* fim, QString& linha, QStringList& mensagens)
{
    linha.resize(TamanhoRegistro);
    QChar* saida = linha.data();
    QChar* const limite = saida + linha.size();
    mensagens.clear();
    while (p < fim) {
        if (*p == Repeticao) {
            const int vezes = uchar(p[2]);
            if (limite - saida < vezes) break;
            std::fill_n(saida, vezes, QChar(uchar(p[1])));
            saida += vezes;
            p += 3;
        } else if (*p == Largo) {
            if (saida == limite) break;
            *saida++ = QChar(LeLargo(p + 1));
            p += 3;
        } else if (*p == Mensagem) {
            const int tamanho = LeLargo(p + 1);
            p += 3;
            QString mensagem(tamanho, Qt::Uninitialized);
            for (int i = 0; i < tamanho; ++i, p += 2) mensagem[i] = QChar(LeLargo(p));
            mensagens.append(mensagem);
        } else {
            if (saida == limite) break;
            *saida++ = QLatin1Char(*p++);
        }
    }
    linha.resize(saida - linha.constData());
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
    Decodifica(p, p + entrada.tamanho(), linha, mensagens);
}

}  // namespace qarpa
