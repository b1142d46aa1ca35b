#include "common/GravacaoArquivo.h"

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
    if (QFileInfo(arquivo).isDir()) falha(EISDIR);
    errno = 0;
    if (!saida_.open(QIODevice::WriteOnly)) falha(errno ? errno : EACCES);
}

void GravacaoArquivo::escreve(const QByteArray& bytes) {
    errno = 0;
    if (saida_.write(bytes) != bytes.size()) falha(errno ? errno : EIO);
}

void GravacaoArquivo::conclui() {
    errno = 0;
    if (!saida_.commit()) falha(errno ? errno : EIO);
}

void GravacaoArquivo::falha(int erro) const {
    throw ErroArquivo(QString::fromUtf8("Não foi possível gravar o arquivo %1: %2.").arg(arquivo_, MotivoEmPortugues(erro)));
}

}  // namespace qarpa
