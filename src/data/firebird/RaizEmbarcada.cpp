#include "data/firebird/RaizEmbarcada.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace qarpa::fb {
namespace {

namespace fs = std::filesystem;

// What the engine reads from its root besides firebird.conf and intl.
const char* const ItensDaRaiz[] = {"plugins", "lib", "firebird.msg", "plugins.conf", "databases.conf"};

bool EhRaiz(const QString& pasta) { return !pasta.isEmpty() && QFileInfo(pasta + "/plugins").isDir(); }

// The root the library would use on its own: FIREBIRD when it names another
// root, else the library's package folder (Debian: <libdir>/firebird/3.0;
// the vendor's layout: the folder above lib/).
QString RaizDoSistema(const QString& arquivoBiblioteca, const QString& privada) {
    const QString variavel = qEnvironmentVariable("FIREBIRD");
    if (EhRaiz(variavel) && QDir(variavel).canonicalPath() != QDir(privada).canonicalPath())
        return QDir(variavel).canonicalPath();
    const QString pasta = QFileInfo(arquivoBiblioteca).canonicalPath();
    for (const QString& candidata : {pasta + "/firebird/3.0", pasta + "/..", QStringLiteral("/opt/firebird")})
        if (EhRaiz(candidata)) return QDir(candidata).canonicalPath();
    return {};
}

// Points nome at alvo. The link is made under another name and renamed over
// the old one, so a process starting at the same time never finds it absent.
bool Liga(const QString& alvo, const QString& nome) {
    std::error_code erro;
    if (fs::read_symlink(nome.toStdString(), erro) == fs::path(alvo.toStdString())) return true;
    const std::string provisorio = (nome + ".novo-" + QString::number(::getpid())).toStdString();
    fs::remove(provisorio, erro);
    fs::create_symlink(alvo.toStdString(), provisorio, erro);
    if (!erro) fs::rename(provisorio, nome.toStdString(), erro);
    return !erro;
}

// The engine refuses a character-set module reached through a link, so the
// files of intl are copied (about 1 MB, once per machine's update).
bool CopiaIntl(const QString& sistema, const QString& privada) {
    const QString destino = privada + "/intl";
    std::error_code erro;
    if (fs::is_symlink(destino.toStdString(), erro)) fs::remove(destino.toStdString(), erro);
    if (!QDir().mkpath(destino)) return false;
    const QFileInfoList arquivos = QDir(sistema + "/intl").entryInfoList(QDir::Files);
    for (const QFileInfo& origem : arquivos) {
        const QFileInfo copia(destino + '/' + origem.fileName());
        if (copia.exists() && copia.size() == origem.size() && copia.lastModified() >= origem.lastModified()) continue;
        const QString provisorio = copia.filePath() + ".novo-" + QString::number(::getpid());
        QFile::remove(provisorio);
        if (!QFile::copy(origem.canonicalFilePath(), provisorio)) return false;
        fs::rename(provisorio.toStdString(), copia.filePath().toStdString(), erro);
        if (erro) return false;
    }
    return true;
}

// The first setting of a key wins in firebird.conf: the mode goes before
// the system's file, which keeps every other setting of the machine.
QByteArray Configuracao(const QString& raizSistema) {
    QByteArray texto = "# Written by the QAR/PA module; rewritten at every start.\n"
                       "ServerMode = SuperClassic\n";
    const QString sistema = raizSistema + "/firebird.conf";
    if (QFileInfo::exists(sistema)) texto += "include " + QFileInfo(sistema).canonicalFilePath().toUtf8() + "\n";
    return texto;
}

bool GravaSeDiferente(const QString& arquivo, const QByteArray& conteudo) {
    QFile atual(arquivo);
    if (atual.open(QIODevice::ReadOnly) && atual.readAll() == conteudo) return true;
    QSaveFile novo(arquivo);
    return novo.open(QIODevice::WriteOnly) && novo.write(conteudo) == conteudo.size() && novo.commit();
}

}  // namespace

QString PastaRaizEmbarcada() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + "/qarpa/firebird";
}

bool PreparaRaizEmbarcada(const QString& arquivoBiblioteca) {
    const QString privada = PastaRaizEmbarcada();
    const QString sistema = RaizDoSistema(arquivoBiblioteca, privada);
    if (privada.isEmpty() || sistema.isEmpty() || !QDir().mkpath(privada)) return false;
    // Processes starting together take turns, so none attaches while
    // another is still writing the root.
    QLockFile vez(privada + ".lock");
    if (!vez.tryLock(30000)) return false;
    for (const char* item : ItensDaRaiz) {
        const QString alvo = sistema + '/' + item;
        if (QFileInfo::exists(alvo) && !Liga(alvo, privada + '/' + item)) return false;
    }
    if (!CopiaIntl(sistema, privada)) return false;
    if (!GravaSeDiferente(privada + "/firebird.conf", Configuracao(sistema))) return false;
    qputenv("FIREBIRD", QFile::encodeName(privada));
    return true;
}

}  // namespace qarpa::fb
