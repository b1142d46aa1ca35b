#include "config/PastaIni.h"

#include "config/AmbienteConfig.h"
#include "common/Excecoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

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

// The program's folder, or the per-user copy under terminal services.
QString PastaDoPrograma(const AmbienteConfig& ambiente, const QString& nomeArquivo) {
    const QString pastaPrograma = ComSeparadorFinal(ambiente.pastaPrograma);
    const QString pastaUsuario = PastaPorUsuario();
    if (pastaUsuario.isEmpty() || !ModoPorUsuario(pastaPrograma, nomeArquivo))
        return pastaPrograma;

    if (LocalizaArquivo(pastaUsuario, nomeArquivo).isEmpty())
        CopiaParaUsuario(pastaPrograma, pastaUsuario, nomeArquivo);
    return LocalizaArquivo(pastaUsuario, nomeArquivo).isEmpty() ? pastaPrograma : pastaUsuario;
}

// $XDG_CONFIG_HOME/qarpa/, or ~/.config/qarpa/ when that is unset or not an
// absolute path (as the XDG rules ask); empty without either.
QString PastaConfiguracaoUsuario() {
    const QString xdg = LeVariavelAmbiente(QStringLiteral("XDG_CONFIG_HOME"));
    if (QDir::isAbsolutePath(xdg))
        return ComSeparadorFinal(xdg) + "qarpa/";
    const QString casa = LeVariavelAmbiente(QStringLiteral("HOME"));
    return QDir::isAbsolutePath(casa) ? ComSeparadorFinal(casa) + ".config/qarpa/" : QString();
}

}  // namespace

QStringList PastasConfiguracao(const QString& nomeArquivo) {
    const AmbienteConfig& ambiente = AmbienteConfigAtual();
    if (!ambiente.pastaForcada.isEmpty())
        return {ComSeparadorFinal(ambiente.pastaForcada)};
    QStringList pastas = {PastaDoPrograma(ambiente, nomeArquivo)};
    if (ambiente.instalado) {
        if (const QString usuario = PastaConfiguracaoUsuario(); !usuario.isEmpty())
            pastas << usuario;
        pastas << ComSeparadorFinal(ambiente.pastaSistema);
    }
    return pastas;
}

QString Retorna_PastaIni(const QString& nomeArquivo) {
    const QStringList pastas = PastasConfiguracao(nomeArquivo);
    for (const QString& pasta : pastas)
        if (!LocalizaArquivo(pasta, nomeArquivo).isEmpty())
            return pasta;
    return pastas.first();
}

SecaoMorv LeConfiguracao() {
    SecaoMorv secao =
        SecaoMorv::Le(LocalizaArquivo(Retorna_PastaIni(QStringLiteral("MORV.INI")), QStringLiteral("morv.ini")));
    if (const QString& ano = AmbienteConfigAtual().anoForcado; !ano.isEmpty() && secao.estado() == SecaoMorv::Estado::Lida)
        secao.substitui(QStringLiteral("Ano"), ano);
    return secao;
}

namespace {

// The full path, also when the folder was given relative to the working folder.
QString NomeCompleto(const QString& arquivo) {
    return QDir::toNativeSeparators(QFileInfo(arquivo).absoluteFilePath());
}

// Names every place looked in, in order.
QString MensagemSemConfiguracao() {
    QStringList lugares;
    for (const QString& pasta : PastasConfiguracao(QStringLiteral("MORV.INI")))
        lugares << NomeCompleto(pasta + "MORV.INI");
    if (lugares.size() == 1)
        return QString::fromUtf8("Arquivo de configuração não encontrado: ") + lugares.first();
    return QString::fromUtf8("Arquivo de configuração não encontrado. Procurado, nesta ordem, em:\r") +
           lugares.join(u'\r');
}

}  // namespace

void VerificaConfiguracao() {
    const QString pasta = Retorna_PastaIni(QStringLiteral("MORV.INI"));
    const QString arquivo = LocalizaArquivo(pasta, QStringLiteral("morv.ini"));
    const QString nome = NomeCompleto(arquivo.isEmpty() ? pasta + "MORV.INI" : arquivo);
    const SecaoMorv secao = SecaoMorv::Le(arquivo);
    switch (secao.estado()) {
    case SecaoMorv::Estado::Ausente:
        throw ErroConfiguracao(MensagemSemConfiguracao());
    case SecaoMorv::Estado::Ilegivel:
        throw ErroConfiguracao(QString::fromUtf8("Arquivo de configuração %1 não pôde ser lido: %2.").arg(nome, secao.motivo()));
    case SecaoMorv::Estado::Recusada:
        throw ErroConfiguracao(QString::fromUtf8("Arquivo de configuração %1 recusado: %2.").arg(nome, secao.motivo()));
    case SecaoMorv::Estado::Lida: break;
    }
    const auto chaveErrada = [&nome](const char* chave, const QString& problema) {
        return ErroConfiguracao(QString::fromUtf8("Arquivo de configuração %1: a chave \"%2\" da seção [MORV] %3")
                                    .arg(nome, QString::fromLatin1(chave), problema));
    };
    static const QRegularExpression ano(QStringLiteral("^\\d{4}$"));
    if (!secao.contem(QStringLiteral("Ano"))) throw chaveErrada("Ano", QString::fromUtf8("não foi encontrada."));
    if (const QString valor = secao.valor(QStringLiteral("Ano")); !ano.match(valor.trimmed()).hasMatch())
        throw chaveErrada("Ano", QString::fromUtf8("tem o valor \"%1\"; deve ser o ano do exercício com quatro "
                                                   "dígitos.").arg(valor));
    if (secao.valor(QStringLiteral("Caminho_Base_Dados")).trimmed().isEmpty())
        throw chaveErrada("Caminho_Base_Dados", QString::fromUtf8("está vazia ou não foi encontrada."));
}

QString LeIni(const QString& chave, const QString& padrao) { return LeConfiguracao().valor(chave, padrao); }

}  // namespace qarpa
