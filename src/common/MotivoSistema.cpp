#include "common/MotivoSistema.h"

#include <array>
#include <cerrno>
#include <cstring>

namespace qarpa {
namespace {

struct Motivo {
    int erro;
    const char* texto;
};

// The reasons a file, a folder or the database server's connection fails for.
constexpr std::array<Motivo, 26> Motivos = {{
    {EACCES, "permissão negada"},
    {EPERM, "operação não permitida"},
    {ENOENT, "o arquivo ou a pasta não existe"},
    {ENOTDIR, "uma parte do caminho não é uma pasta"},
    {EISDIR, "o nome indicado é uma pasta"},
    {EROFS, "o disco é somente leitura"},
    {ENOSPC, "não há espaço no disco"},
    {EDQUOT, "a cota de disco do usuário se esgotou"},
    {EFBIG, "o arquivo ficou grande demais"},
    {ENAMETOOLONG, "o nome é longo demais"},
    {ELOOP, "atalhos (links simbólicos) demais no caminho"},
    {EIO, "erro de leitura ou gravação no disco"},
    // Before EMFILE, whose English text begins this one's.
    {ENFILE, "arquivos abertos demais no sistema"},
    {EMFILE, "arquivos abertos demais"},
    {ENXIO, "o dispositivo não existe ou não está pronto"},
    {EBUSY, "o arquivo ou o dispositivo está em uso"},
    {ETXTBSY, "o arquivo está em uso"},
    {EEXIST, "o arquivo já existe"},
    {ENOMEM, "memória insuficiente"},
    {ECONNREFUSED, "conexão recusada"},
    {ECONNRESET, "a conexão foi interrompida pelo outro lado"},
    {ETIMEDOUT, "o tempo de espera da conexão se esgotou"},
    {EHOSTUNREACH, "o servidor não pode ser alcançado"},
    {ENETUNREACH, "a rede não pode ser alcançada"},
    {EPIPE, "a conexão foi interrompida"},
    {EAGAIN, "recurso temporariamente indisponível"},
}};

// The C library's own English text, whatever the locale of the process.
QString TextoIngles(int erro) {
    const char* texto = strerrordesc_np(erro);
    return texto ? QString::fromLatin1(texto) : QString();
}

}  // namespace

QString MotivoDoSistema(int erro) {
    for (const Motivo& motivo : Motivos)
        if (motivo.erro == erro) return QString::fromUtf8(motivo.texto);
    return QString::fromUtf8("erro do sistema %1 (%2)").arg(erro).arg(TextoIngles(erro));
}

QString MotivosDoSistemaEmPortugues(const QString& texto) {
    QString resultado = texto;
    for (const Motivo& motivo : Motivos)
        if (const QString ingles = TextoIngles(motivo.erro); !ingles.isEmpty())
            resultado.replace(ingles, QString::fromUtf8(motivo.texto));
    return resultado;
}

}  // namespace qarpa
