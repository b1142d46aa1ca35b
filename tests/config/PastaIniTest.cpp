// Where the configuration file is found: program folder, per-user copy under
// terminal services, or the folder forced on the command line.
#include "AmbienteTeste.h"

#include "config/PastaIni.h"
#include "config/RetornaCaminho.h"

#include <QFile>

namespace qarpa::teste {
namespace {

class PastaIni : public AmbienteTeste {
protected:
    void SetUp() override {
        AmbienteTeste::SetUp();
        pastaUsuario = raiz.path() + "/appdata/Quendra/MORV_8/";
        variaveis["APPDATA"] = raiz.path() + "/appdata";
        aplicaAmbiente();
    }

    static QByteArray conteudo(const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString pastaUsuario;
};

TEST_F(PastaIni, SemTerminalServicesUsaPastaDoPrograma) {
    for (const char* valor : {"", "TERMINAL_SERVICES=N", "TERMINAL_SERVICES=s", "TERMINAL_SERVICES=SIM"}) {
        SCOPED_TRACE(valor);
        escreveIniPrograma({"[MORV]", valor});
        EXPECT_EQ(Retorna_PastaIni("MORV.INI"), pastaPrograma);
    }
    EXPECT_FALSE(QFileInfo::exists(pastaUsuario));
}

TEST_F(PastaIni, TerminalServicesCopiaArquivoParaUsuario) {
    escreveIniPrograma({"[MORV]", "TERMINAL_SERVICES= S ", "Ano=2016"});
    EXPECT_EQ(Retorna_PastaIni("MORV.INI"), pastaUsuario);
    EXPECT_EQ(conteudo(pastaUsuario + "MORV.INI"), conteudo(pastaPrograma + "MORV.INI"));
    EXPECT_EQ(LeIni("Ano"), "2016");
}

TEST_F(PastaIni, ArquivoDoUsuarioExistenteNaoESubstituido) {
    escreveIniPrograma({"[MORV]", "TERMINAL_SERVICES=S", "Ano=2016", "Caminho_Base_Dados=/d/"});
    escreveArquivo(pastaUsuario, "morv.ini", {"[MORV]", "Ano=2014", "Caminho_Base_Dados=/d/"});
    const QByteArray doUsuario = conteudo(pastaUsuario + "morv.ini");

    EXPECT_EQ(Retorna_PastaIni("MORV.INI"), pastaUsuario);
    EXPECT_EQ(Retorna_Caminho("B"), "/d/ARQ2014\\");
    EXPECT_EQ(conteudo(pastaUsuario + "morv.ini"), doUsuario);
    EXPECT_FALSE(QFileInfo::exists(pastaUsuario + "MORV.INI"));
}

TEST_F(PastaIni, SemPastaDoUsuarioUsaPastaDoPrograma) {
    escreveIniPrograma({"[MORV]", "TERMINAL_SERVICES=S"});
    QFile bloqueio(raiz.path() + "/bloqueio");
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    for (const QString& appData : {QString(), QString("   "), raiz.path() + "/bloqueio"}) {
        SCOPED_TRACE(appData.toStdString());
        variaveis["APPDATA"] = appData;
        aplicaAmbiente();
        EXPECT_EQ(Retorna_PastaIni("MORV.INI"), pastaPrograma);
    }
}

TEST_F(PastaIni, PastaForcadaIgnoraTerminalServices) {
    escreveIniPrograma({"[MORV]", "TERMINAL_SERVICES=S"});
    pastaForcada = raiz.path() + "/outra";
    escreveArquivo(pastaForcada + "/", "Morv.Ini", {"[morv]", "ano=2020"});
    aplicaAmbiente();
    EXPECT_EQ(Retorna_PastaIni("MORV.INI"), pastaForcada + "/");
    EXPECT_EQ(LeIni("Ano"), "2020");
    EXPECT_FALSE(QFileInfo::exists(pastaUsuario));
}

TEST_F(PastaIni, PastaDoProgramaGanhaSeparador) {
    pastaPrograma.chop(1);
    aplicaAmbiente();
    EXPECT_EQ(Retorna_PastaIni("MORV.INI"), pastaPrograma + "/");
}

}  // namespace
}  // namespace qarpa::teste
