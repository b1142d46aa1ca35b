#include "config/ArquivoIni.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <ini.h>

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

}  // namespace

SecaoMorv SecaoMorv::Le(const QString& arquivo) {
    SecaoMorv secao;
    if (arquivo.isEmpty())
        return secao;
    QFile leitura(arquivo);
    if (!leitura.open(QIODevice::ReadOnly)) {
        secao.estado_ = leitura.exists() ? Estado::Ilegivel : Estado::Ausente;
        return secao;
    }
    const QByteArray texto = TextoParaLeitura(leitura.readAll());
    secao.estado_ = Estado::Lida;
    ConfiguraLeitorIni();
    ini_parse_string(texto.constData(), &GuardaValor, &secao.valores_);
    return secao;
}

QString SecaoMorv::valor(const QString& chave, const QString& padrao) const {
    return valores_.value(chave.toUpper(), padrao);
}

QString LocalizaArquivo(const QString& pasta, const QString& nome) {
    if (QFileInfo(pasta + nome).isFile())
        return pasta + nome;
    const QStringList arquivos = QDir(pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& arquivo : arquivos)
        if (arquivo.compare(nome, Qt::CaseInsensitive) == 0)
            return pasta + arquivo;
    return QString();
}

}  // namespace qarpa
