#include "common/GravacaoArquivo.h"

#include "common/DestinoArquivo.h"
#include "common/Excecoes.h"
#include "common/MotivoSistema.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qarpa {
namespace {

QByteArray Nome(const QString& caminho) { return QFile::encodeName(caminho); }

// The permissions of the regular file the new one replaces; none for a
// new name or one that is a symbolic link.
std::optional<mode_t> PermissoesDoAnterior(const QString& arquivo) {
    struct stat estado {};
    if (::lstat(Nome(arquivo).constData(), &estado) == 0 && S_ISREG(estado.st_mode)) return estado.st_mode & 07777;
    return std::nullopt;
}

// Each writer holds a lock on its own temporary file for as long as it
// runs; the system drops it when the process ends, killed or not.
bool Trava(int descritor) { return ::flock(descritor, LOCK_EX | LOCK_NB) == 0; }

// Temporary files of earlier writings of the same name that no running
// process holds: writings killed before their end. They would fill the
// folder over months.
void RemoveTemporariosAbandonados(const QString& arquivo, const QString& proprio) {
    const QFileInfo final(arquivo);
    const QString prefixo = final.fileName() + QStringLiteral(".tmp-");
    const QStringList nomes = final.dir().entryList(QDir::Files | QDir::Hidden);
    for (const QString& nome : nomes) {
        if (!nome.startsWith(prefixo)) continue;
        const QString caminho = final.dir().filePath(nome);
        if (caminho == proprio) continue;
        // Whatever the name became since the listing, opening it must not wait.
        const int descritor = ::open(Nome(caminho).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descritor < 0) continue;
        struct stat estado {};
        if (::fstat(descritor, &estado) == 0 && S_ISREG(estado.st_mode) && Trava(descritor))
            ::unlink(Nome(caminho).constData());
        ::close(descritor);
    }
}

}  // namespace

class GravacaoArquivo::Dispositivo : public QIODevice {
public:
    explicit Dispositivo(GravacaoArquivo& gravacao) : gravacao_(gravacao) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    // Writes what was gathered; returns the first failure, 0 when none.
    int descarrega() {
        if (erro_ == 0 && !reunidos_.isEmpty()) erro_ = gravacao_.gravaTudo(reunidos_.constData(), reunidos_.size());
        reunidos_.clear();
        return erro_;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* dados, qint64 tamanho) override {
        if (erro_ != 0) return -1;
        reunidos_.append(dados, tamanho);
        if (reunidos_.size() >= Bloco && descarrega() != 0) return -1;
        return tamanho;
    }

private:
    static constexpr qsizetype Bloco = 1 << 16;

    GravacaoArquivo& gravacao_;
    QByteArray reunidos_;
    int erro_ = 0;
};

GravacaoArquivo::GravacaoArquivo(const QString& arquivo, Escritor escritor) : arquivo_(arquivo), escritor_(escritor) {
    ExigeDestinoArquivoComum(arquivo_);
    const std::optional<mode_t> permissoes = PermissoesDoAnterior(arquivo_);
    // O_EXCL never reuses a leftover temporary; a clash just draws again.
    int erro = EEXIST;
    for (int tentativa = 0; tentativa < 10 && erro == EEXIST; ++tentativa) {
        temporario_ = arquivo_ + QStringLiteral(".tmp-") + QString::number(QRandomGenerator::global()->generate(), 16);
        descritor_ = ::open(Nome(temporario_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        erro = descritor_ < 0 ? errno : 0;
    }
    if (descritor_ < 0) falha(erro);
    Trava(descritor_);
    // A file replaced keeps its permissions (where the owner may change them).
    if (permissoes) ::fchmod(descritor_, *permissoes);
    RemoveTemporariosAbandonados(arquivo_, temporario_);
}

GravacaoArquivo::~GravacaoArquivo() {
    fechaDescritor();
    if (estado_ == Estado::Aberto || estado_ == Estado::Fechado) ::unlink(Nome(temporario_).constData());
}

QIODevice& GravacaoArquivo::dispositivo() {
    if (!dispositivo_) dispositivo_ = std::make_unique<Dispositivo>(*this);
    return *dispositivo_;
}

void GravacaoArquivo::escreve(QByteArrayView bytes) {
    if (const int erro = gravaTudo(bytes.data(), bytes.size())) falha(erro);
}

int GravacaoArquivo::gravaTudo(const char* dados, qint64 tamanho) {
    while (tamanho > 0) {
        // A write may take less than asked (a disk nearly full, a signal):
        // the rest goes in the next, which then names the failure.
        const ssize_t escritos = ::write(descritor_, dados, size_t(std::min<qint64>(tamanho, 1 << 30)));
        if (escritos < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (escritos == 0) return EIO;
        gravados_ += escritos;
        dados += escritos;
        tamanho -= escritos;
    }
    return 0;
}

int GravacaoArquivo::sincronizaTemporario() const {
    if (escritor_ == Escritor::Proprio) return ::fsync(descritor_) == 0 ? 0 : errno;
    // The library may have replaced the file it was given: what counts is
    // what the name holds now.
    const int descritor = ::open(Nome(temporario_).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descritor < 0) return errno;
    struct stat estado {};
    int erro = ::fstat(descritor, &estado) != 0 ? errno : 0;
    if (erro == 0 && !S_ISREG(estado.st_mode)) erro = EINVAL;
    if (erro == 0 && ::fsync(descritor) != 0) erro = errno;
    ::close(descritor);
    return erro;
}

void GravacaoArquivo::fecha() {
    if (dispositivo_)
        if (const int erro = dispositivo_->descarrega()) falha(erro);
    if (const int erro = sincronizaTemporario()) falha(erro);
    // Some file systems (NFS, quotas) report a failed write only here. An
    // interrupted close has closed the descriptor all the same.
    const int fechado = ::close(std::exchange(descritor_, -1));
    if (fechado != 0 && errno != EINTR) falha(errno);
    estado_ = Estado::Fechado;
}

void GravacaoArquivo::poeNoLugar() {
    // The name may have become a special file while the bytes were written.
    ExigeDestinoArquivoComum(arquivo_);
    if (::rename(Nome(temporario_).constData(), Nome(arquivo_).constData()) != 0) {
        const int erro = errno;
        if (erro == ENOENT && QFileInfo(arquivo_).dir().exists())
            throw ErroArquivo(QString::fromUtf8("Não foi possível gravar o arquivo %1: o arquivo temporário %2 foi "
                                                "removido antes de ir para o lugar.")
                                  .arg(arquivo_, temporario_));
        falha(erro);
    }
    estado_ = Estado::NoLugar;
}

void GravacaoArquivo::sincronizaPasta() {
    const QString pasta = QFileInfo(arquivo_).absolutePath();
    const int descritor = ::open(Nome(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that may be written but not read cannot be synced.
    if (descritor < 0 && errno == EACCES) return;
    int erro = descritor < 0 ? errno : 0;
    // Some file systems cannot sync a folder and say so.
    if (erro == 0 && ::fsync(descritor) != 0 && errno != EINVAL && errno != ENOTSUP) erro = errno;
    if (descritor >= 0) ::close(descritor);
    if (erro != 0)
        throw ErroArquivo(QString::fromUtf8("O arquivo %1 foi gravado, mas o disco não confirmou a gravação da pasta %2: "
                                            "%3. Após uma falta de energia o arquivo anterior pode voltar.")
                              .arg(arquivo_, pasta, MotivoDoSistema(erro)));
}

void GravacaoArquivo::conclui(const std::function<bool()>& cancelado) {
    fecha();
    if (cancelado && cancelado()) throw Abortado();
    poeNoLugar();
    sincronizaPasta();
}

QString GravacaoArquivo::guardaComo(const QString& nome) noexcept {
    if (dispositivo_) dispositivo_->descarrega();
    fechaDescritor();
    estado_ = Estado::Guardado;
    return ::rename(Nome(temporario_).constData(), Nome(nome).constData()) == 0 ? nome : temporario_;
}

void GravacaoArquivo::fechaDescritor() noexcept {
    if (descritor_ >= 0) ::close(std::exchange(descritor_, -1));
}

void GravacaoArquivo::falha(int erro) const {
    // A folder that takes no new file (/proc, /sys) also answers "no such file".
    const QFileInfo pasta(QFileInfo(arquivo_).absolutePath());
    const QString motivo = erro == ENOENT && pasta.isDir()
                               ? QString::fromUtf8("a pasta %1 não aceita arquivos novos").arg(pasta.filePath())
                               : MotivoDoSistema(erro);
    throw ErroArquivo(QString::fromUtf8("Não foi possível gravar o arquivo %1: %2.").arg(arquivo_, motivo));
}

}  // namespace qarpa
