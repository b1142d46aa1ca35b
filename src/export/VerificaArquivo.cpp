/*
 * Checks an exported text file line by line against the record layouts and reports each problem
 * through a callback. VerificaArquivoExportacao maps or reads the whole file, cuts it at each LF
 * and passes every slice to a Verificacao, then calls termina once. For each line, Verificacao
 * checks the line ending, the bytes, the length and the record order. When the line has full
 * length it also checks the fields, and for record 100 it checks the accounting numbers. The
 * problems found while checking a line are gathered first and then emitted sorted by column. The
 * expected reference period comes from the argument, or from the file name when the argument is
 * empty.
 */
#include "export/VerificaArquivo.h"

#include "export/Layouts.h"
#include "export/PeriodosReferencia.h"
#include "export/VerificaRegistro000.h"
#include "export/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace qarpa {
namespace {

// Past this many bytes of one line that are not text, the rest are counted
// in one problem: a file in another encoding would otherwise flood the list.
constexpr int BytesListadosPorLinha = 20;

// Controle covers bytes below 0x20 and 0x7F. Indefinido covers bytes that Windows-1252 leaves
// without a character.
enum class ClasseByte : unsigned char { Texto, Controle, Indefinido };

const std::array<ClasseByte, 256>& ClassesBytes()
{
    // The table is built once, on the first call, so classifying each byte afterwards is a single
    // lookup.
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

// The order of the record types in a file; -1 for an unknown type.
int OrdemDoTipo(QByteArrayView tipo)
{
    // The index is the position the type must keep in the file, for example "100" gives 3. A line
    // shorter than three bytes gives a shorter view, which matches no entry and so gives -1.
    static const std::array<QByteArrayView, 5> ordem{"000", "010", "020", "100", "999"};
    const auto achado = std::find(ordem.begin(), ordem.end(), tipo);
    return achado == ordem.end() ? -1 : int(achado - ordem.begin());
}

// The checker of each record type after 000, whose generation varies.
const VerificadorCampos* VerificadorDoTipo(int ordem)
{
    static const std::array<VerificadorCampos, 4> tipos{VerificadorCampos(Layout010), VerificadorCampos(Layout020),
                                                        VerificadorCampos(Layout100), VerificadorCampos(Layout999)};
    // The array is shifted by one, so order 1 gives Layout010 and order 4 gives Layout999. Order 0
    // (record 000) and -1 give null, because record 000 is checked by VerificaRegistro000.
    return ordem >= 1 ? &tipos[std::size_t(ordem - 1)] : nullptr;
}

constexpr int OrdemRegistro100 = 3;
constexpr int OrdemRegistro999 = 4;

// Carries the state that passes from one line to the next. linha must be called once per line, in
// file order, and termina once at the end.
class Verificacao {
public:
    Verificacao(const QString& nomeArquivo, const QString& referencia, const DestinoProblemas& destino)
        : destino_(destino), paraLinha_([this](const ProblemaArquivo& p) { pendentes_.push_back(p); })
    {
        const QString doNome = ReferenciaDoArquivo(nomeArquivo);
        if (!referencia.isEmpty()) {
            periodo_ = {referencia, QStringLiteral("pedida")};
            // A name that does not match is reported, but the requested reference still becomes
            // the period.
            if (doNome != referencia)
                paraLinha_({0, 0, {}, 0, {}, QStringLiteral("o nome \"%1\" não é o da referência %2 (%3)")
                                                 .arg(nomeArquivo, referencia, NomeArquivoReferencia(referencia))});
        } else if (!doNome.isEmpty()) {
            periodo_ = {doNome, QStringLiteral("do nome do arquivo ") + nomeArquivo};
        }
        emite();
    }

    void linha(QByteArrayView bytes, bool terminaEmLf);
    void termina();

    qint64 linhas() const { return linhas_; }
    qint64 problemas() const { return problemas_; }

private:
    ProblemaArquivo naColuna(qint64 coluna, const VerificadorCampos* campos, const QString& descricao) const;
    void verificaBytes(QByteArrayView conteudo, const VerificadorCampos* campos);
    void verificaTamanho(QByteArrayView conteudo);
    void verificaOrdem(int ordem);
    void verificaSequenciaContabil(QByteArrayView conteudo, bool completa);
    void emite();

    const DestinoProblemas& destino_;
    DestinoProblemas paraLinha_;  // collects the current line's problems
    std::vector<ProblemaArquivo> pendentes_;
    PeriodoArquivo periodo_;
    qint64 linhas_ = 0;
    qint64 problemas_ = 0;
    QString registro_;          // the current line's record type
    int ordemMaxima_ = -1;      // the latest record type in order seen so far
    QString registroMaximo_;
    qint64 linha999_ = 0;
    bool viuRegistro100_ = false;
    const CampoLayout& campoContabil_ = VerificadorDoTipo(OrdemRegistro100)->campo("SEQUENCIA_CONTABIL");
    std::optional<qint64> proximaContabil_;
};

ProblemaArquivo Verificacao::naColuna(qint64 coluna, const VerificadorCampos* campos, const QString& descricao) const
{
    if (const CampoLayout* campo = campos ? campos->campoNaPosicao(coluna) : nullptr)
        return campos->problema(linhas_, coluna, *campo, descricao);
    return {linhas_, coluna, registro_, 0, {}, descricao};
}

void Verificacao::linha(QByteArrayView bytes, bool terminaEmLf)
{
    ++linhas_;
    // The CR is removed before any check. A last line with no LF after it, or a line with no CR,
    // is reported one column past its content.
    const bool cr = bytes.endsWith('\r');
    const QByteArrayView conteudo = cr ? bytes.chopped(1) : bytes;
    registro_ = TextoVisivel(conteudo.first(std::min<qsizetype>(3, conteudo.size())));
    if (!(cr && terminaEmLf))
        paraLinha_(naColuna(conteudo.size() + 1, nullptr, QStringLiteral("a linha não termina com CR LF")));

    // Fields are checked only where a line has the record's length: in any
    // other line they would be read at shifted places.
    const int ordem = OrdemDoTipo(conteudo.first(std::min<qsizetype>(3, conteudo.size())));
    // Record 000 and the other types get a field checker only at full length. Byte problems on any
    // other line are therefore reported without a field name.
    const bool completa = conteudo.size() == TamanhoRegistro;
    const VerificadorCampos* campos = nullptr;
    if (completa && ordem == 0)
        campos = &VerificaRegistro000(conteudo, linhas_, periodo_, paraLinha_);
    else if (completa)
        campos = VerificadorDoTipo(ordem);

    // emite uses a stable sort, so problems in the same column keep the order of these checks.
    verificaBytes(conteudo, campos);
    verificaTamanho(conteudo);
    verificaOrdem(ordem);
    if (campos) campos->verifica(conteudo, linhas_, paraLinha_);
    // Record 100 lines of any length go to the sequence check, so a short line still moves the
    // expected number forward.
    if (ordem == OrdemRegistro100) verificaSequenciaContabil(conteudo, completa);
    emite();
}

void Verificacao::verificaBytes(QByteArrayView conteudo, const VerificadorCampos* campos)
{
    const std::array<ClasseByte, 256>& classes = ClassesBytes();
    int achados = 0;
    qsizetype alem = 0;  // the first byte past the listed ones
    for (qsizetype i = 0; i < conteudo.size(); ++i) {
        const ClasseByte classe = classes[static_cast<unsigned char>(conteudo[i])];
        if (classe == ClasseByte::Texto) continue;
        // Only the first 20 bytes that are not text are listed one by one. The rest are counted
        // into one summary placed at the column of the 21st. For example, 25 such bytes give 20
        // problems plus "mais 5 bytes".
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

void Verificacao::verificaTamanho(QByteArrayView conteudo)
{
    // On a full-length line, the final "*" is checked by the layout's own field.
    if (conteudo.size() == TamanhoRegistro) return;  // its "*" is a field of the layout
    // The column is one past the content, but never more than one past the record length.
    paraLinha_(naColuna(std::min<qsizetype>(conteudo.size(), TamanhoRegistro) + 1, nullptr,
                        QStringLiteral("linha de %1 caracteres em vez de %2").arg(conteudo.size()).arg(TamanhoRegistro)));
    // An empty line has this problem reported at column 1.
    if (!conteudo.endsWith('*'))
        paraLinha_(naColuna(std::max<qsizetype>(conteudo.size(), 1), nullptr,
                            QStringLiteral("a linha não termina com \"*\"")));
}

void Verificacao::verificaOrdem(int ordem)
{
    const auto problema = [this](const QString& descricao) { paraLinha_(naColuna(1, nullptr, descricao)); };
    // After record 999 each later line gets only this problem, and the order state stays
    // unchanged.
    if (linha999_ > 0) {
        problema(QStringLiteral("linha depois do registro 999 (linha %1)").arg(linha999_));
        return;
    }
    // An unknown type on the first line gets both this problem and the unknown-type problem.
    if (linhas_ == 1 && ordem != 0) problema(QStringLiteral("o arquivo não começa com o registro 000"));
    if (ordem < 0) {
        problema(QStringLiteral("tipo de registro desconhecido \"%1\"").arg(registro_));
        return;
    }
    // A type may repeat, but going back in the order is reported; for example, 010 after 100 gives
    // "registro 010 depois de registro 100".
    if (linhas_ > 1 && ordem == 0)
        problema(QStringLiteral("registro 000 fora da primeira linha"));
    else if (ordem < ordemMaxima_)
        problema(QStringLiteral("registro %1 depois de registro %2").arg(registro_, registroMaximo_));
    if (ordem > ordemMaxima_) {
        ordemMaxima_ = ordem;
        registroMaximo_ = registro_;
    }
    if (ordem == OrdemRegistro999) linha999_ = linhas_;
}

// The accounting numbers of records 100 follow one another; the files that
// start their own numbering (budget law, year-end) start at 1.
void Verificacao::verificaSequenciaContabil(QByteArrayView conteudo, bool completa)
{
    const VerificadorCampos& campos = *VerificadorDoTipo(OrdemRegistro100);
    const CampoLayout& campo = campoContabil_;
    // The number is read only from a full-length line. For any other line the text is empty and
    // lido stays false.
    const QByteArrayView texto = completa ? VerificadorCampos::trecho(conteudo, campo) : QByteArrayView();
    bool lido = false;
    const qint64 numero = texto.isEmpty() ? 0 : texto.toLongLong(&lido);
    const bool primeiro = !viuRegistro100_;
    viuRegistro100_ = true;
    // A field that cannot be read as a number, or that holds anything other than digits, is not
    // reported here. The expected number still advances by one, so the next line is compared where
    // it should be. If nothing is expected yet, nothing is expected afterwards either.
    if (!lido || !std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        if (proximaContabil_) ++*proximaContabil_;
        return;
    }
    // Only the first record 100 of a 901 or 999 file is held to 1. Files of other periods continue
    // a numbering not known here, so their first number simply sets the expectation.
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
    // The expectation follows the number actually read, even when that number was wrong. So 5, 6,
    // 9, 10 gives one problem, at 9 (expected 7).
    proximaContabil_ = numero + 1;
}

void Verificacao::termina()
{
    if (linhas_ == 0)
        paraLinha_({0, 0, {}, 0, {}, QStringLiteral("arquivo vazio: faltam os registros 000 e 999")});
    else if (linha999_ == 0)
        paraLinha_({linhas_, 0, registro_, 0, {}, QStringLiteral("o arquivo não termina com o registro 999")});
    emite();
}

void Verificacao::emite()
{
    // A stable sort keeps problems in the same column in the order they were found.
    std::stable_sort(pendentes_.begin(), pendentes_.end(),
                     [](const ProblemaArquivo& a, const ProblemaArquivo& b) { return a.coluna < b.coluna; });
    for (const ProblemaArquivo& problema : pendentes_) destino_(problema);
    problemas_ += qint64(pendentes_.size());
    pendentes_.clear();
}

}  // namespace

ResultadoVerificacao VerificaArquivoExportacao(const QString& caminho, const QString& referencia,
                                               const DestinoProblemas& destino)
{
    ResultadoVerificacao resultado;
    const QFileInfo info(caminho);
    // In this case and when opening fails, erroLeitura is set and lido stays false.
    if (info.isDir()) {
        resultado.erroLeitura = QStringLiteral("é uma pasta");
        return resultado;
    }
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        resultado.erroLeitura = arquivo.errorString();
        return resultado;
    }
    // A mapped file costs no copy however large it is; what cannot be
    // mapped (an empty file, a pipe) is read.
    QByteArray lidos;
    QByteArrayView bytes;
    // A sequential device gets size 0 and is read instead of mapped, as is a file whose mapping
    // fails.
    const qint64 tamanho = arquivo.isSequential() ? 0 : arquivo.size();
    if (const uchar* mapa = tamanho > 0 ? arquivo.map(0, tamanho) : nullptr) {
        bytes = QByteArrayView(mapa, tamanho);
    } else {
        lidos = arquivo.readAll();
        if (arquivo.error() != QFileDevice::NoError) {
            resultado.erroLeitura = arquivo.errorString();
            return resultado;
        }
        bytes = lidos;
    }
    resultado.lido = true;

    Verificacao verificacao(info.fileName(), referencia, destino);
    // When the file ends with LF, inicio reaches the end, so no empty extra line is checked. Bytes
    // after the last LF become a final line, which is reported as missing CR LF.
    for (qsizetype inicio = 0; inicio < bytes.size();) {
        const void* lf = std::memchr(bytes.data() + inicio, '\n', std::size_t(bytes.size() - inicio));
        const qsizetype fim = lf ? static_cast<const char*>(lf) - bytes.data() : bytes.size();
        verificacao.linha(bytes.sliced(inicio, fim - inicio), lf != nullptr);
        inicio = fim + 1;
    }
    verificacao.termina();
    resultado.linhas = verificacao.linhas();
    resultado.problemas = verificacao.problemas();
    return resultado;
}

}  // namespace qarpa
