#include "config/PastaIni.h"

#include "config/AmbienteConfig.h"

#include <QDir>
#include <QFile>

namespace qarpa {

namespace {

QString PastaPorUsuario() {
    const QString appData = LeVariavelAmbiente(QStringLiteral("APPDATA"));
    if (appData.trimmed().isEmpty())
        return QString();
    const QChar sep = appData.contains(u'/') ? u'/' : u'\\';
    return appData + sep + "Quendra" + sep + "MORV_8" + sep;
}

bool ModoPorUsuario(const QString& pastaPrograma, const QString& nomeArquivo) {
    const SecaoMorv secao = SecaoMorv::Le(LocalizaArquivo(pastaPrograma, nomeArquivo));
    return secao.valor(QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N")).trimmed() == u"S";
}

// Failures are silent: the caller falls back to the program's folder.
void CopiaParaUsuario(const QString& pastaPrograma, const QString& pastaUsuario,
                      const QString& nomeArquivo) {
    if (QDir().mkpath(pastaUsuario))
        QFile::copy(LocalizaArquivo(pastaPrograma, nomeArquivo), pastaUsuario + nomeArquivo);
}

}  // namespace

QString Retorna_PastaIni(const QString& nomeArquivo) {
    const AmbienteConfig& ambiente = AmbienteConfigAtual();
    if (!ambiente.pastaForcada.isEmpty())
        return ComSeparadorFinal(ambiente.pastaForcada);

    const QString pastaPrograma = ComSeparadorFinal(ambiente.pastaPrograma);
    const QString pastaUsuario = PastaPorUsuario();
    if (pastaUsuario.isEmpty() || !ModoPorUsuario(pastaPrograma, nomeArquivo))
        return pastaPrograma;

    if (LocalizaArquivo(pastaUsuario, nomeArquivo).isEmpty())
        CopiaParaUsuario(pastaPrograma, pastaUsuario, nomeArquivo);
    return LocalizaArquivo(pastaUsuario, nomeArquivo).isEmpty() ? pastaPrograma : pastaUsuario;
}

SecaoMorv LeConfiguracao() {
    return SecaoMorv::Le(LocalizaArquivo(Retorna_PastaIni(QStringLiteral("MORV.INI")), QStringLiteral("morv.ini")));
}

QString LeIni(const QString& chave, const QString& padrao) { return LeConfiguracao().valor(chave, padrao); }

}  // namespace qarpa
