#include "export/verificacao/VerificaArquivo.h"

#include "export/formato/Layouts.h"
#include "export/formato/PeriodosReferencia.h"
#include "export/formato/Windows1252.h"
#include "export/verificacao/SaldoLancamentos.h"
#include "export/verificacao/VerificaRegistro000.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace qarpa {
namespace {

// Past this many bytes of one line that are not text, the rest are counted
// in one problem: a file in another encoding would otherwise flood the list.
constexpr int BytesListadosPorLinha = 20;

enum class ClasseByte : unsigned char { Texto, Controle, Indefinido };

const std::array<ClasseByte, 256>& ClassesBytes()
{
    static const std::array<ClasseByte, 256> classes = [] {
        std::array<ClasseByte, 256> tabela{};
        for (int byte = 0; byte < 256; ++byte)
            tabela[byte] = byte < 0x20 || byte == 0x7F                  ? ClasseByte::Controle
                           : DefinidoNoWindows1252(static_cast<unsigned char>(byte)) ? ClasseByte::Texto
                                                                         : ClasseByte::Indefinido;
        return tabela;
    }();
    return classes;
}

// True when no byte is a control character nor from 0x80 to 0x9F, where
// the five undefined ones lie: the usual line passes eight bytes at a time
// and only the others are looked at byte by byte. With the top bit set
// aside, a byte is suspect when the rest is below 0x20 (adding 0x60 leaves
// the top bit clear) or when the byte is 0x7F.
bool SoTexto(QByteArrayView bytes)
{
    constexpr quint64 uns = 0x0101010101010101ull;
    constexpr quint64 altos = 0x80 * uns;
    constexpr quint64 restos = 0x7F * uns;
    const auto suspeitos = [](quint64 x) {
        const quint64 controle = ~((x & restos) + 0x60 * uns) & altos;
        const quint64 z = x ^ restos;  // a zero byte where x has 0x7F
        const quint64 del = ~(((z & restos) + restos) | z) & altos;
        return controle | del;
    };
    const char* p = bytes.data();
    qsizetype n = bytes.size();
    quint64 achados = 0;
    for (; n >= 8; p += 8, n -= 8) {
        quint64 x;
        std::memcpy(&x, p, 8);
        achados |= suspeitos(x);
    }
    quint64 x = 0x20 * uns;  // the tail in a word padded with blanks
    std::memcpy(&x, p, std::size_t(n));
    return (achados | suspeitos(x)) == 0;
}

// The order of the record types in a file; -1 for an unknown type.
int OrdemDoTipo(QByteArrayView tipo)
{
    static const std::array<QByteArrayView, 5> ordem{"000", "010", "020", "100", "999"};
    const auto achado = std::find(ordem.begin(), ordem.end(), tipo);
    return achado == ordem.end() ? -1 : int(achado - ordem.begin());
}

// The checker of each record type after 000, whose generation varies.
const VerificadorCampos* VerificadorDoTipo(int ordem)
{
    static const std::array<VerificadorCampos, 4> tipos{VerificadorCampos(Layout010), VerificadorCampos(Layout020),
                                                        VerificadorCampos(Layout100), VerificadorCampos(Layout999)};
    return ordem >= 1 ? &tipos[std::size_t(ordem - 1)] : nullptr;
}

constexpr int OrdemRegistro100 = 3;
constexpr int OrdemRegistro999 = 4;

// What is read at once from a file being checked.
constexpr qint64 BlocoLeitura = 4 << 20;

// Of a line, only what a record holds and its CR are kept: the rest of a
// longer line is counted, so memory stays flat whatever the input.
constexpr qsizetype GuardadoPorLinha = TamanhoRegistro + 1;

}  // namespace

// One line as the checker sees it: its first bytes, its length up to the LF,
// and its last two bytes (zero where the line is shorter).
struct LinhaLida {
    QByteArrayView inicio;
    qint64 tamanho = 0;
    char penultimo = 0;
    char ultimo = 0;

    static LinhaLida de(QByteArrayView bytes)
    {
        const qsizetype n = bytes.size();
        return {bytes.first(std::min(n, GuardadoPorLinha)), n, n >= 2 ? bytes[n - 2] : char(0),
                n >= 1 ? bytes[n - 1] : char(0)};
    }
};

void LinhaIniciada::acrescenta(QByteArrayView bytes)
{
    if (inicio.size() < GuardadoPorLinha) inicio.append(bytes.first(std::min(bytes.size(), GuardadoPorLinha - inicio.size())));
    tamanho += bytes.size();
    if (bytes.size() >= 2) {
        fim[0] = bytes[bytes.size() - 2];
        fim[1] = bytes.back();
    } else if (bytes.size() == 1) {
        fim[0] = fim[1];
        fim[1] = bytes.back();
    }
}

LinhaLida LinhaIniciada::lida() const { return {inicio, tamanho, fim[0], fim[1]}; }

void LinhaIniciada::limpa()
{
    inicio.clear();
    tamanho = 0;
    fim[0] = fim[1] = 0;
}

class Verificacao {
public:
    Verificacao(const QString& nomeArquivo, const QString& referencia, DestinoProblemas destino)
        : destino_(std::move(destino)), paraLinha_([this](const ProblemaArquivo& p) { pendentes_.push_back(p); })
    {
        const QString doNome = ReferenciaDoArquivo(nomeArquivo);
        if (!referencia.isEmpty()) {
            periodo_ = {referencia, QStringLiteral("pedida")};
            if (doNome != referencia)
                paraLinha_({0, 0, {}, 0, {}, QStringLiteral("o nome \"%1\" não é o da referência %2 (%3)")
                                                 .arg(nomeArquivo, referencia, NomeArquivoReferencia(referencia))});
        } else if (!doNome.isEmpty()) {
            periodo_ = {doNome, QStringLiteral("do nome do arquivo ") + nomeArquivo};
        }
        emite();
    }

    void linha(const LinhaLida& lida, bool terminaEmLf);
    void termina();

    qint64 linhas() const { return linhas_; }
    qint64 problemas() const { return problemas_; }

private:
    ProblemaArquivo naColuna(qint64 coluna, const VerificadorCampos* campos, const QString& descricao) const;
    // The current line's record type, made text only for a problem.
    QString registro() const { return TextoVisivel(QByteArrayView(tipo_.data(), tamanhoTipo_)); }
    void verificaBytes(QByteArrayView conteudo, const VerificadorCampos* campos);
    void verificaTamanho(qint64 tamanho, char ultimo, qint64 naoLidos);
    void verificaOrdem(int ordem);
    void verificaSequenciaContabil(QByteArrayView conteudo, bool completa);
    void emite();

    DestinoProblemas destino_;
    DestinoProblemas paraLinha_;  // collects the current line's problems
    std::vector<ProblemaArquivo> pendentes_;
    PeriodoArquivo periodo_;
    qint64 linhas_ = 0;
    qint64 problemas_ = 0;
    std::array<char, 3> tipo_{};  // the current line's record type as read, its first bytes
    qsizetype tamanhoTipo_ = 0;
    int ordemMaxima_ = -1;      // the latest record type in order seen so far
    QString registroMaximo_;
    qint64 linha999_ = 0;
    bool viuRegistro100_ = false;
    const CampoLayout& campoContabil_ = VerificadorDoTipo(OrdemRegistro100)->campo("SEQUENCIA_CONTABIL");
    std::optional<qint64> proximaContabil_;
    SaldoLancamentos saldo_;
};

ProblemaArquivo Verificacao::naColuna(qint64 coluna, const VerificadorCampos* campos, const QString& descricao) const
{
    if (const CampoLayout* campo = campos ? campos->campoNaPosicao(coluna) : nullptr)
        return campos->problema(linhas_, coluna, *campo, descricao);
    return {linhas_, coluna, registro(), 0, {}, descricao};
}

void Verificacao::linha(const LinhaLida& lida, bool terminaEmLf)
{
    ++linhas_;
    const bool cr = lida.ultimo == '\r';
    const qint64 tamanho = lida.tamanho - (cr ? 1 : 0);  // the characters before the line end
    // A line longer than a record is read up to the record's length.
    const QByteArrayView conteudo = lida.inicio.first(std::min<qint64>(tamanho, TamanhoRegistro));
    tamanhoTipo_ = std::min<qsizetype>(3, conteudo.size());
    std::copy_n(conteudo.data(), tamanhoTipo_, tipo_.data());
    if (!(cr && terminaEmLf))
        paraLinha_(naColuna(tamanho + 1, nullptr, QStringLiteral("a linha não termina com CR LF")));

    // Fields are checked only where a line has the record's length: in any
    // other line they would be read at shifted places.
    const int ordem = OrdemDoTipo(conteudo.first(tamanhoTipo_));
    const bool completa = tamanho == TamanhoRegistro;
    const VerificadorCampos* campos = nullptr;
    if (completa && ordem == 0)
        campos = &VerificaRegistro000(conteudo, linhas_, periodo_, paraLinha_);
    else if (completa)
        campos = VerificadorDoTipo(ordem);

    verificaBytes(conteudo, campos);
    const char ultimo = tamanho == 0 ? char(0) : cr ? lida.penultimo : lida.ultimo;
    verificaTamanho(tamanho, ultimo, tamanho - conteudo.size());
    verificaOrdem(ordem);
    if (campos) campos->verifica(conteudo, linhas_, paraLinha_);
    if (ordem == OrdemRegistro100) {
        verificaSequenciaContabil(conteudo, completa);
        if (completa)
            saldo_.acrescenta(conteudo, linhas_, paraLinha_);
        else
            saldo_.acrescentaIlegivel();
    }
    emite();
}

void Verificacao::verificaBytes(QByteArrayView conteudo, const VerificadorCampos* campos)
{
    if (SoTexto(conteudo)) return;
    const std::array<ClasseByte, 256>& classes = ClassesBytes();
    int achados = 0;
    qsizetype alem = 0;  // the first byte past the listed ones
    for (qsizetype i = 0; i < conteudo.size(); ++i) {
        const ClasseByte classe = classes[static_cast<unsigned char>(conteudo[i])];
        if (classe == ClasseByte::Texto) continue;
        if (++achados > BytesListadosPorLinha) {
            if (alem == 0) alem = i + 1;
            continue;
        }
        const QString descricao = classe == ClasseByte::Controle
                                      ? QStringLiteral("caractere de controle (%1)").arg(DescreveByte(conteudo[i]))
                                      : QStringLiteral("%1 sem caractere no Windows-1252").arg(DescreveByte(conteudo[i]));
        paraLinha_(naColuna(i + 1, campos, descricao));
    }
    if (alem > 0)
        paraLinha_(naColuna(alem, nullptr,
                            QStringLiteral("mais %1 bytes que não são texto Windows-1252 nesta linha")
                                .arg(achados - BytesListadosPorLinha)));
}

void Verificacao::verificaTamanho(qint64 tamanho, char ultimo, qint64 naoLidos)
{
    if (tamanho == TamanhoRegistro) return;  // its "*" is a field of the layout
    QString descricao = QStringLiteral("linha de %1 caracteres em vez de %2").arg(tamanho).arg(TamanhoRegistro);
    if (naoLidos > 0)
        descricao += QStringLiteral("; os %1 caracteres depois da coluna %2 só foram contados").arg(naoLidos).arg(TamanhoRegistro);
    paraLinha_(naColuna(std::min<qint64>(tamanho, TamanhoRegistro) + 1, nullptr, descricao));
    if (ultimo != '*')
        paraLinha_(naColuna(std::max<qint64>(tamanho, 1), nullptr, QStringLiteral("a linha não termina com \"*\"")));
}

void Verificacao::verificaOrdem(int ordem)
{
    const auto problema = [this](const QString& descricao) { paraLinha_(naColuna(1, nullptr, descricao)); };
    if (linha999_ > 0) {
        problema(QStringLiteral("linha depois do registro 999 (linha %1)").arg(linha999_));
        return;
    }
    if (linhas_ == 1 && ordem != 0) problema(QStringLiteral("o arquivo não começa com o registro 000"));
    if (ordem < 0) {
        problema(QStringLiteral("tipo de registro desconhecido \"%1\"").arg(registro()));
        return;
    }
    if (linhas_ > 1 && ordem == 0)
        problema(QStringLiteral("registro 000 fora da primeira linha"));
    else if (ordem < ordemMaxima_)
        problema(QStringLiteral("registro %1 depois de registro %2").arg(registro(), registroMaximo_));
    if (ordem > ordemMaxima_) {
        ordemMaxima_ = ordem;
        registroMaximo_ = registro();
    }
    if (ordem == OrdemRegistro999) linha999_ = linhas_;
}

// The accounting numbers of records 100 follow one another; the files that
// start their own numbering (budget law, year-end) start at 1.
void Verificacao::verificaSequenciaContabil(QByteArrayView conteudo, bool completa)
{
    const VerificadorCampos& campos = *VerificadorDoTipo(OrdemRegistro100);
    const CampoLayout& campo = campoContabil_;
    const QByteArrayView texto = completa ? VerificadorCampos::trecho(conteudo, campo) : QByteArrayView();
    bool lido = false;
    const qint64 numero = texto.isEmpty() ? 0 : texto.toLongLong(&lido);
    const bool primeiro = !viuRegistro100_;
    viuRegistro100_ = true;
    if (!lido || !std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        if (proximaContabil_) ++*proximaContabil_;
        return;
    }
    const bool comecaEmUm = periodo_.codigo == QLatin1String("901") || periodo_.codigo == QLatin1String("999");
    if (primeiro && comecaEmUm && numero != 1)
        paraLinha_(campos.problema(linhas_, campo.posicao, campo,
                                   QStringLiteral("número contábil %1: o arquivo da referência %2 começa em 1")
                                       .arg(TextoVisivel(texto), periodo_.codigo)));
    else if (proximaContabil_ && numero != *proximaContabil_)
        paraLinha_(campos.problema(linhas_, campo.posicao, campo,
                                   QStringLiteral("número contábil %1 fora de sequência (esperado %2)")
                                       .arg(TextoVisivel(texto))
                                       .arg(*proximaContabil_, campo.tamanho, 10, QLatin1Char('0'))));
    proximaContabil_ = numero + 1;
}

void Verificacao::termina()
{
    if (linhas_ == 0)
        paraLinha_({0, 0, {}, 0, {}, QStringLiteral("arquivo vazio: faltam os registros 000 e 999")});
    else if (linha999_ == 0)
        paraLinha_({linhas_, 0, registro(), 0, {}, QStringLiteral("o arquivo não termina com o registro 999")});
    // A file cut short cannot balance: its missing end is the one problem to name.
    if (linha999_ > 0) saldo_.termina(paraLinha_);
    emite();
}

void Verificacao::emite()
{
    std::stable_sort(pendentes_.begin(), pendentes_.end(),
                     [](const ProblemaArquivo& a, const ProblemaArquivo& b) { return a.coluna < b.coluna; });
    for (const ProblemaArquivo& problema : pendentes_) destino_(problema);
    problemas_ += qint64(pendentes_.size());
    pendentes_.clear();
}

VerificacaoEmPartes::VerificacaoEmPartes(const QString& nomeArquivo, const QString& referencia,
                                         DestinoProblemas destino)
    : verificacao_(std::make_unique<Verificacao>(nomeArquivo, referencia, std::move(destino)))
{
}

VerificacaoEmPartes::~VerificacaoEmPartes() = default;

void VerificacaoEmPartes::acrescenta(QByteArrayView bytes)
{
    qsizetype inicio = 0;
    while (inicio < bytes.size()) {
        const void* lf = std::memchr(bytes.data() + inicio, '\n', std::size_t(bytes.size() - inicio));
        if (!lf) break;
        const qsizetype fim = static_cast<const char*>(lf) - bytes.data();
        if (resto_.tamanho == 0) {
            verificacao_->linha(LinhaLida::de(bytes.sliced(inicio, fim - inicio)), true);
        } else {
            resto_.acrescenta(bytes.sliced(inicio, fim - inicio));
            verificacao_->linha(resto_.lida(), true);
            resto_.limpa();
        }
        inicio = fim + 1;
    }
    resto_.acrescenta(bytes.sliced(inicio));
}

ResultadoVerificacao VerificacaoEmPartes::termina()
{
    if (resto_.tamanho > 0) {
        verificacao_->linha(resto_.lida(), false);
        resto_.limpa();
    }
    verificacao_->termina();
    ResultadoVerificacao resultado;
    resultado.lido = true;
    resultado.linhas = verificacao_->linhas();
    resultado.problemas = verificacao_->problemas();
    return resultado;
}

ResultadoVerificacao VerificaArquivoExportacao(const QString& caminho, const QString& referencia,
                                               const DestinoProblemas& destino)
{
    ResultadoVerificacao resultado;
    const QFileInfo info(caminho);
    if (info.isDir()) {
        resultado.erroLeitura = QStringLiteral("é uma pasta");
        return resultado;
    }
    // A device or a FIFO may never end (/dev/zero) or never open.
    if (info.exists() && !info.isFile()) {
        resultado.erroLeitura = QStringLiteral("não é um arquivo comum (dispositivo, FIFO ou soquete)");
        return resultado;
    }
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        resultado.erroLeitura = arquivo.errorString();
        return resultado;
    }
    // Read in blocks, so that memory stays flat however large the file.
    VerificacaoEmPartes verificacao(info.fileName(), referencia, destino);
    QByteArray bloco(BlocoLeitura, Qt::Uninitialized);
    for (;;) {
        const qint64 lidos = arquivo.read(bloco.data(), bloco.size());
        if (lidos < 0) {
            resultado.erroLeitura = arquivo.errorString();
            return resultado;
        }
        if (lidos == 0) break;
        verificacao.acrescenta(QByteArrayView(bloco.constData(), lidos));
    }
    return verificacao.termina();
}

}  // namespace qarpa
