#include "config/ArquivoIni.h"

#include "common/MotivoSistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QStringDecoder>
#include <ini.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qarpa {

namespace {

// UTF-8 when the bytes are valid UTF-8; otherwise a file written on Windows
// in its ANSI code page, read as Latin-1.
QString DecodificaTexto(const char* bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8(QByteArrayView(bytes));
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}

// inih's defaults strip " ;..." as a comment, join indented lines to the key
// before them and split lines longer than 200 bytes; Windows does none of that.
void ConfiguraLeitorIni() {
    ini_allow_inline_comments = false;
    ini_allow_multiline = false;
    ini_use_stack = false;
    ini_allow_realloc = true;
    ini_max_line = 1 << 20;
}

int GuardaValor(void* destino, const char* secao, const char* chave, const char* valor) {
    if (DecodificaTexto(secao).trimmed().compare(u"MORV", Qt::CaseInsensitive) != 0)
        return 1;
    auto& valores = *static_cast<QHash<QString, QString>*>(destino);
    const QString nome = DecodificaTexto(chave).toUpper();
    if (!valores.contains(nome))
        valores.insert(nome, DecodificaTexto(valor));
    return 1;
}

// The file's text as UTF-8 bytes for the reader: a UTF-16 file is
// converted, a UTF-8 byte-order mark dropped, anything else left as it is.
QByteArray TextoParaLeitura(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return bytes.mid(3);
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringDecoder::Utf16);  // the mark decides the byte order and is dropped
        return QString(utf16(bytes)).toUtf8();
    }
    return bytes;
}

// What a node that is not a regular file is, in the user's words.
QString Natureza(mode_t modo) {
    if (S_ISDIR(modo)) return QString::fromUtf8("uma pasta");
    if (S_ISCHR(modo) || S_ISBLK(modo)) return QString::fromUtf8("um dispositivo");
    if (S_ISFIFO(modo)) return QString::fromUtf8("um pipe nomeado (FIFO)");
    if (S_ISSOCK(modo)) return QString::fromUtf8("um soquete");
    return QString::fromUtf8("um arquivo especial");
}

QString NaoComum(const QString& arquivo, mode_t modo) {
    const QFileInfo info(arquivo);
    if (!info.isSymLink()) return QString::fromUtf8("é %1, não um arquivo comum").arg(Natureza(modo));
    return QString::fromUtf8("é um atalho para %1, que é %2, não um arquivo comum")
        .arg(QDir::toNativeSeparators(info.canonicalFilePath()), Natureza(modo));
}

QString GrandeDemais() {
    return QString::fromUtf8("tem mais de %1 bytes, o que nenhum arquivo de configuração tem")
        .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(SecaoMorv::TamanhoMaximo));
}

struct Conteudo {
    SecaoMorv::Estado estado;
    QByteArray bytes;
    QString motivo;
};

// The file's bytes. The checks are made on what was opened, not on the name,
// which may have been replaced meanwhile; without O_NONBLOCK, opening a FIFO
// would wait for a writer that never comes, and a device such as /dev/zero
// would be read without end.
Conteudo LeConteudo(const QString& arquivo) {
    using Estado = SecaoMorv::Estado;
    const int descritor = ::open(QFile::encodeName(arquivo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descritor < 0)
        return {errno == ENOENT ? Estado::Ausente : Estado::Ilegivel, {}, MotivoDoSistema(errno)};
    const auto fecha = qScopeGuard([descritor] { ::close(descritor); });
    struct stat estado {};
    if (::fstat(descritor, &estado) != 0) return {Estado::Ilegivel, {}, MotivoDoSistema(errno)};
    if (!S_ISREG(estado.st_mode)) return {Estado::Recusada, {}, NaoComum(arquivo, estado.st_mode)};
    if (estado.st_size > SecaoMorv::TamanhoMaximo) return {Estado::Recusada, {}, GrandeDemais()};

    // One byte past the limit is read, so that a file grown meanwhile is seen.
    QByteArray bytes(SecaoMorv::TamanhoMaximo + 1, Qt::Uninitialized);
    qsizetype lidos = 0;
    while (lidos < bytes.size()) {
        const ssize_t n = ::read(descritor, bytes.data() + lidos, size_t(bytes.size() - lidos));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {Estado::Ilegivel, {}, MotivoDoSistema(errno)};
        if (n == 0) break;
        lidos += n;
    }
    if (lidos > SecaoMorv::TamanhoMaximo) return {Estado::Recusada, {}, GrandeDemais()};
    bytes.truncate(lidos);
    return {Estado::Lida, bytes, {}};
}

}  // namespace

SecaoMorv SecaoMorv::Le(const QString& arquivo) {
    SecaoMorv secao;
    if (arquivo.isEmpty())
        return secao;
    Conteudo conteudo = LeConteudo(arquivo);
    secao.estado_ = conteudo.estado;
    secao.motivo_ = conteudo.motivo;
    if (secao.estado_ != Estado::Lida)
        return secao;
    const QByteArray texto = TextoParaLeitura(std::move(conteudo.bytes));
    ConfiguraLeitorIni();
    ini_parse_string(texto.constData(), &GuardaValor, &secao.valores_);
    return secao;
}

QString SecaoMorv::valor(const QString& chave, const QString& padrao) const {
    return valores_.value(chave.toUpper(), padrao);
}

QString LocalizaArquivo(const QString& pasta, const QString& nome) {
    if (QFileInfo(pasta + nome).exists())
        return pasta + nome;
    const QStringList arquivos =
        QDir(pasta).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& arquivo : arquivos)
        if (arquivo.compare(nome, Qt::CaseInsensitive) == 0)
            return pasta + arquivo;
    return QString();
}

}  // namespace qarpa
