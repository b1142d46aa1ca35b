#include "config/RetornaCaminho.h"

#include "common/Excecoes.h"
#include "config/AmbienteConfig.h"
#include "config/ParametrosCaminho.h"
#include "config/PastaIni.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace qarpa {

namespace {

enum class Criacao { ComPais, UmNivel };

int ComoInteiro(const QString& texto) {
    bool ok = false;
    const int valor = texto.toInt(&ok);
    if (!ok)
        throw ErroConversao(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return valor;
}

QString AnoMenos(const QString& ano, int anos) { return QString::number(ComoInteiro(ano) - anos); }

// Two-letter prefix keys ("BA", "DA3"): n years back, one without a number.
QString AnoAnterior(const QString& ano, const QString& chave) {
    const int valor = ComoInteiro(ano);
    const QString numero = chave.mid(2);
    return QString::number(valor - (numero.isEmpty() ? 1 : ComoInteiro(numero)));
}

// "BS" and "DS": the next year without a number, n years back with one.
QString AnoSeguinte(const QString& ano, const QString& chave) {
    const int valor = ComoInteiro(ano);
    const QString numero = chave.mid(2);
    return QString::number(numero.isEmpty() ? valor + 1 : valor - ComoInteiro(numero));
}

QString ComSeparador(const QString& caminho, const QString& separador) {
    return caminho.endsWith(separador) ? caminho : caminho + separador;
}

// The extension test looks at the last "." after the last folder separator.
QString Fotos(const QString& caminho, const QString& s) {
    const qsizetype separador =
        std::max({caminho.lastIndexOf(u'\\'), caminho.lastIndexOf(u'/'), caminho.lastIndexOf(u':')});
    const qsizetype ponto = caminho.lastIndexOf(u'.');
    const QString extensao = ponto > separador ? caminho.mid(ponto) : QString();
    if (extensao.trimmed().toUpper() == u".FDB")
        return caminho;
    return caminho + "FOTOS" + s + "MORVFOTOS.FDB";
}

void CriaPasta(const QString& pasta, Criacao criacao) {
    if (QFileInfo(pasta).isDir())
        return;
    const bool criada = criacao == Criacao::ComPais ? QDir().mkpath(pasta) : QDir().mkdir(pasta);
    if (!criada)
        throw ErroArquivo(QStringLiteral("Não é possível criar o diretório: ") + pasta);
}

QString Criada(const QString& pasta, Criacao criacao) {
    CriaPasta(pasta, criacao);
    return pasta;
}

QString PastaAno(const QString& raiz, const QString& ano, const QString& separador) {
    return raiz + "ARQ" + ano + separador;
}

QString PastaServidor(const QString& chave, const ParametrosCaminho& p) {
    const QString& s = p.s;
    const QString& w = p.w;
    const QString& ds = p.diretorioServidor;
    const QString noServidor = p.servidor + ":" + p.caminhoBaseDados;
    const QString pastaAnoEstacao = PastaAno(ds, p.ano, w);
    const QString pastaAnoServidorW = PastaAno(p.caminhoBaseDados, p.ano, w);

    if (chave == u"D") return pastaAnoEstacao;
    if (chave == u"DF") return p.diretorioServidorFotos + "FOTOS" + w;
    if (chave == u"B") return PastaAno(noServidor, p.ano, s);
    if (chave == u"BF") return p.servidorFotos + ":" + Fotos(p.caminhoBaseFotos, s);
    if (chave.startsWith(u"DA")) return PastaAno(ds, AnoAnterior(p.ano, chave), w);
    if (chave.startsWith(u"DS")) return PastaAno(ds, AnoSeguinte(p.ano, chave), w);
    if (chave.startsWith(u"BA")) return PastaAno(noServidor, AnoAnterior(p.ano, chave), s);
    if (chave.startsWith(u"BS")) return PastaAno(noServidor, AnoSeguinte(p.ano, chave), s);
    if (chave.startsWith(u"B2A")) return PastaAno(noServidor, AnoMenos(p.ano, 2), s);
    if (chave.startsWith(u"B3A")) return PastaAno(noServidor, AnoMenos(p.ano, 3), s);
    if (chave.startsWith(u"B4A")) return PastaAno(noServidor, AnoMenos(p.ano, 4), s);
    if (chave == u"TD")
        return Criada(ComSeparador(RaizSuite(p.diretorioServidorTabdef), w) + "TABDEF" + w, Criacao::ComPais);
    if (chave == u"TB")
        return p.servidorTabdef + ":" + ComSeparador(p.caminhoBaseDadosTabdef, s) + "TABDEF" + s;
    if (chave == u"BK") return PastaAno(p.caminhoBaseDados, p.ano, s);
    if (chave == u"BKF") return Fotos(p.caminhoBaseFotos, s);
    if (chave == u"BKA") return PastaAno(p.caminhoBaseDados, AnoMenos(p.ano, 1), s);
    if (chave == u"BKT") return PastaAno(p.caminhoBaseDados, p.ano, s) + "TEMP" + s;
    if (chave == u"BKAD") return Criada(pastaAnoEstacao + "BCK" + w, Criacao::ComPais);
    if (chave == u"BKAB") {
        CriaPasta(pastaAnoEstacao + "BCK" + w, Criacao::ComPais);
        return pastaAnoServidorW + "BCK" + w;
    }
    if (chave == u"AP") return ds;
    if (chave == u"TPD") return Criada(pastaAnoEstacao + "TEMP" + w, Criacao::UmNivel);
    if (chave == u"TPB") {
        CriaPasta(pastaAnoEstacao + "TEMP" + w, Criacao::UmNivel);
        return pastaAnoServidorW + "TEMP" + w;
    }
    if (chave == u"DE") return Criada(pastaAnoEstacao + "EXPORTA" + w, Criacao::ComPais);
    if (chave == u"DI") return Criada(pastaAnoEstacao + "IMPORTA" + w, Criacao::ComPais);
    if (chave == u"RTM") return Criada(ds + "RTM" + w, Criacao::UmNivel);
    if (chave == u"EXE") return ComSeparador(RaizSuite(ds), w);
    return QString();
}

// Without a server the server-side roots are local paths.
QString PastaLocal(const QString& chave, const ParametrosCaminho& p) {
    const QString& s = p.s;
    const QString& cbd = p.caminhoBaseDados;
    const QString pastaAno = PastaAno(cbd, p.ano, s);
    const QString raiz = ComSeparador(RaizSuite(cbd), s);

    if (chave == u"B" || chave == u"D" || chave == u"BK") return pastaAno;
    if (chave.startsWith(u"BA") || chave.startsWith(u"DA")) return PastaAno(cbd, AnoAnterior(p.ano, chave), s);
    if (chave.startsWith(u"B2A")) return PastaAno(cbd, AnoMenos(p.ano, 2), s);
    if (chave.startsWith(u"B3A")) return PastaAno(cbd, AnoMenos(p.ano, 3), s);
    if (chave.startsWith(u"B4A")) return PastaAno(cbd, AnoMenos(p.ano, 4), s);
    if (chave == u"AP") return cbd;
    if (chave == u"BKAD" || chave == u"BKAB") return Criada(pastaAno + "BCK" + s, Criacao::ComPais);
    if (chave == u"TPB" || chave == u"TPD") return Criada(pastaAno + "TEMP" + s, Criacao::UmNivel);
    if (chave == u"DE") return Criada(pastaAno + "EXPORTA" + s, Criacao::ComPais);
    if (chave == u"DI") return Criada(pastaAno + "IMPORTA" + s, Criacao::ComPais);
    if (chave == u"RTM") return Criada(cbd + "RTM" + s, Criacao::UmNivel);
    if (chave == u"EXE") return raiz;
    return raiz + "TABDEF" + s;
}

}  // namespace

QString Retorna_Caminho(const QString& chave) {
    const ParametrosCaminho p = LeParametrosCaminho(LeConfiguracao(), AmbienteConfigAtual().separadorEstacao);
    const QString chaveMaiuscula = chave.toUpper();
    return p.servidor.isEmpty() ? PastaLocal(chaveMaiuscula, p) : PastaServidor(chaveMaiuscula, p);
}

}  // namespace qarpa
