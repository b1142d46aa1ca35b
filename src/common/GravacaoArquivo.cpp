#include "common/GravacaoArquivo.h"

#include "common/DestinoArquivo.h"
#include "common/Excecoes.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace qarpa {
namespace {

// The reasons a file cannot be written, in the user's words.
QString MotivoEmPortugues(int erro) {
    switch (erro) {
    case EACCES:
    case EPERM: return QString::fromUtf8("permissão negada");
    case ENOENT: return QString::fromUtf8("a pasta não existe");
    case ENOTDIR: return QString::fromUtf8("o caminho não é uma pasta");
    case EISDIR: return QString::fromUtf8("o nome indicado é uma pasta");
    case EROFS: return QString::fromUtf8("o disco é somente leitura");
    case ENOSPC: return QString::fromUtf8("não há espaço no disco");
    case ENAMETOOLONG: return QString::fromUtf8("o nome é longo demais");
    default: return QString::fromUtf8("erro do sistema %1 (%2)").arg(erro).arg(QString::fromLocal8Bit(std::strerror(erro)));
    }
}

}  // namespace

GravacaoArquivo::GravacaoArquivo(const QString& arquivo) : arquivo_(arquivo), saida_(arquivo) {
    ExigeDestinoArquivoComum(arquivo);
    errno = 0;
    if (!saida_.open(QIODevice::WriteOnly)) falha(errno ? errno : EACCES);
}

void GravacaoArquivo::escreve(const QByteArray& bytes) {
    errno = 0;
    if (saida_.write(bytes) != bytes.size()) falha(errno ? errno : EIO);
}

void GravacaoArquivo::conclui(const std::function<bool()>& cancelado) {
    if (cancelado && cancelado()) throw Abortado();
    // The name may have become a special file while the bytes were written.
    ExigeDestinoArquivoComum(arquivo_);
    errno = 0;
    if (!saida_.commit()) falha(errno ? errno : EIO);
}

void GravacaoArquivo::falha(int erro) const {
    // A folder that takes no new file (/proc, /sys) also answers "no such file".
    const QFileInfo pasta(QFileInfo(arquivo_).absolutePath());
    const QString motivo = erro == ENOENT && pasta.isDir()
                               ? QString::fromUtf8("a pasta %1 não aceita arquivos novos").arg(pasta.filePath())
                               : MotivoEmPortugues(erro);
    throw ErroArquivo(QString::fromUtf8("Não foi possível gravar o arquivo %1: %2.").arg(arquivo_, motivo));
}

}  // namespace qarpa
