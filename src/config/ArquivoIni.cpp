#include "config/ArquivoIni.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <cstdio>
#include <ini.h>
#include <memory>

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

}  // namespace

SecaoMorv SecaoMorv::Le(const QString& arquivo) {
    SecaoMorv secao;
    if (arquivo.isEmpty())
        return secao;
    const std::unique_ptr<FILE, int (*)(FILE*)> arquivoAberto(
        std::fopen(QFile::encodeName(arquivo).constData(), "rb"), &std::fclose);
    if (!arquivoAberto)
        return secao;
    ConfiguraLeitorIni();
    ini_parse_file(arquivoAberto.get(), &GuardaValor, &secao.valores_);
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
