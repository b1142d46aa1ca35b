#include "AmbienteTeste.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "config/RetornaCaminho.h"

namespace qarpa::teste {

void AmbienteTeste::SetUp() {
    ASSERT_TRUE(raiz.isValid());
    pastaPrograma = raiz.path() + "/programa/";
    ASSERT_TRUE(QDir().mkpath(pastaPrograma));
    aplicaAmbiente();
}

void AmbienteTeste::TearDown() { DefineAmbienteConfig(AmbienteConfigPadrao()); }

QString AmbienteTeste::emRaiz(const QString& texto) const {
    return QString(texto).replace("{T}", raiz.path());
}

void AmbienteTeste::escreveArquivo(const QString& pasta, const QString& nome, const QStringList& linhas) const {
    ASSERT_TRUE(QDir().mkpath(pasta));
    QFile arquivo(pasta + nome);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(linhas.join("\r\n").toUtf8() + "\r\n");
}

void AmbienteTeste::aplicaAmbiente() const {
    AmbienteConfig ambiente;
    ambiente.pastaPrograma = pastaPrograma;
    ambiente.pastaForcada = pastaForcada;
    ambiente.variavel = [variaveis = variaveis](const QString& nome) { return variaveis.value(nome); };
    ambiente.separadorEstacao = separadorEstacao;
    DefineAmbienteConfig(ambiente);
}

QSet<QString> AmbienteTeste::pastasExistentes() const {
    QSet<QString> pastas;
    QDirIterator it(raiz.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        pastas.insert(it.next());
    return pastas;
}

namespace {

QString SemBarraFinal(QString pasta) {
    while (pasta.endsWith(u'/'))
        pasta.chop(1);
    return pasta;
}

}  // namespace

void AmbienteTeste::verificaTabela(const std::vector<CasoCaminho>& casos, const QStringList& ini,
                                   const QString& pastaPrevia) {
    for (const bool barras : {false, true}) {
        const auto converte = [&](const QString& texto) {
            const QString noTeste = emRaiz(texto);
            return barras ? QString(noTeste).replace(u'\\', u'/') : noTeste;
        };
        QStringList linhas;
        for (const QString& linha : ini)
            linhas << converte(linha);
        linhas << (barras ? "SO_Servidor=LINUX" : "SO_Servidor=WINDOWS");
        escreveIniPrograma(linhas);
        separadorEstacao = barras ? u'/' : u'\\';
        aplicaAmbiente();
        ASSERT_TRUE(QDir().mkpath(converte(pastaPrevia)));

        for (const CasoCaminho& caso : casos) {
            SCOPED_TRACE(QString("%1 (%2)").arg(caso.chave, barras ? "/" : "\\").toStdString());
            const QSet<QString> antes = pastasExistentes();
            EXPECT_EQ(Retorna_Caminho(caso.chave), converte(caso.esperado));

            const QSet<QString> novas = pastasExistentes() - antes;
            const QString criada = SemBarraFinal(converte(caso.criada));
            if (criada.isEmpty()) {
                EXPECT_TRUE(novas.isEmpty()) << novas.values().join(", ").toStdString();
            } else {
                EXPECT_TRUE(QFileInfo(criada).isDir()) << criada.toStdString();
                for (const QString& nova : novas)
                    EXPECT_TRUE(criada == nova || criada.startsWith(nova + '/')) << nova.toStdString();
            }
            for (const QString& nova : novas)
                QDir(nova).removeRecursively();
        }
    }
}

}  // namespace qarpa::teste
