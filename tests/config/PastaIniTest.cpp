// Where the configuration file is found: program folder, per-user copy under
// terminal services, the folder forced on the command line, and the user's
// and the system's configuration folders of an installed program.
#include "AmbienteTeste.h"

#include "config/PastaIni.h"
#include "config/RetornaCaminho.h"
#include "common/Excecoes.h"

#include <QFile>

namespace qarpa::teste {
namespace {

// Fixture for locating the configuration file. It adds the folder that a per-user copy is expected
// in on top of the AmbienteTeste environment.
class PastaIni : public AmbienteTeste {
protected:
    // The base SetUp runs first so that raiz exists before paths are built from it. APPDATA is
    // pointed at raiz/appdata, so the expected per-user folder is APPDATA + "/Quendra/MORV_8/".
    // aplicaAmbiente runs after the variable change, as every test here does after altering
    // variaveis or pastaForcada.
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

    // Ends with a slash, which is the form Retorna_PastaIni returns folders in.
    QString pastaUsuario;
};

// Only an S switches the per-user copy on. An empty line, N, a lowercase s and SIM all keep the
// program folder.
TEST_F(PastaIni, SemTerminalServicesUsaPastaDoPrograma) {
    for (const char* valor : {"", "TERMINAL_SERVICES=N", "TERMINAL_SERVICES=s", "TERMINAL_SERVICES=SIM"}) {
        SCOPED_TRACE(valor);
        escreveIniPrograma({"[MORV]", valor});
        EXPECT_EQ(Retorna_PastaIni("MORV.INI"), pastaPrograma);
    }
    // Checked once after all four values: none of them created the per-user folder.
    EXPECT_FALSE(QFileInfo::exists(pastaUsuario));
}

// The value " S " still counts as S because surrounding blanks are ignored. The program's file is
// then copied byte for byte into the user folder, and LeIni reads the settings through that
// folder.
TEST_F(PastaIni, TerminalServicesCopiaArquivoParaUsuario) {
    escreveIniPrograma({"[MORV]", "TERMINAL_SERVICES= S ", "Ano=2016"});
    EXPECT_EQ(Retorna_PastaIni("MORV.INI"), pastaUsuario);
    EXPECT_EQ(conteudo(pastaUsuario + "MORV.INI"), conteudo(pastaPrograma + "MORV.INI"));
    EXPECT_EQ(LeIni("Ano"), "2016");
}

// A user file that already exists is found whatever the case of its name (morv.ini). It is kept as
// it is, and no second MORV.INI is copied beside it.
TEST_F(PastaIni, ArquivoDoUsuarioExistenteNaoESubstituido) {
    escreveIniPrograma({"[MORV]", "TERMINAL_SERVICES=S", "Ano=2016", "Caminho_Base_Dados=/d/"});
    escreveArquivo(pastaUsuario, "morv.ini", {"[MORV]", "Ano=2014", "Caminho_Base_Dados=/d/"});
    const QByteArray doUsuario = conteudo(pastaUsuario + "morv.ini");

    EXPECT_EQ(Retorna_PastaIni("MORV.INI"), pastaUsuario);
    // The year comes from the user's file, not the program's: "/d/" + "ARQ" + 2014 + "\\".
    EXPECT_EQ(Retorna_Caminho("B"), "/d/ARQ2014\\");
    EXPECT_EQ(conteudo(pastaUsuario + "morv.ini"), doUsuario);
    EXPECT_FALSE(QFileInfo::exists(pastaUsuario + "MORV.INI"));
}

// Falls back to the program folder when APPDATA is unset, blank, or names an ordinary file, where
// no folder can be made.
TEST_F(PastaIni, SemPastaDoUsuarioUsaPastaDoPrograma) {
    escreveIniPrograma({"[MORV]", "TERMINAL_SERVICES=S"});
    // An empty regular file stands where the per-user folder tree would have to start.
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

// A forced folder wins even with TERMINAL_SERVICES=S. The file name, the section and the key all
// match regardless of case (Morv.Ini, [morv], ano).
TEST_F(PastaIni, PastaForcadaIgnoraTerminalServices) {
    escreveIniPrograma({"[MORV]", "TERMINAL_SERVICES=S"});
    pastaForcada = raiz.path() + "/outra";
    escreveArquivo(pastaForcada + "/", "Morv.Ini", {"[morv]", "ano=2020"});
    aplicaAmbiente();
    EXPECT_EQ(Retorna_PastaIni("MORV.INI"), pastaForcada + "/");
    EXPECT_EQ(LeIni("Ano"), "2020");
    EXPECT_FALSE(QFileInfo::exists(pastaUsuario));
}

// A program folder given without a trailing separator gets "/" appended in the result.
TEST_F(PastaIni, PastaDoProgramaGanhaSeparador) {
    // Removes the trailing separator that pastaPrograma normally carries.
    pastaPrograma.chop(1);
    aplicaAmbiente();
    EXPECT_EQ(Retorna_PastaIni("MORV.INI"), pastaPrograma + "/");
}

// An installed program: program folder, then $XDG_CONFIG_HOME/qarpa/ (or
// ~/.config/qarpa/), then the system's folder; a forced folder stands alone.
TEST_F(PastaIni, ProgramaInstaladoProcuraNaOrdemENomeiaCadaLugar) {
    const QString casa = raiz.path() + "/casa";
    const QString xdg = raiz.path() + "/xdg";
    const QString sistema = raiz.path() + "/etc/qarpa/";
    const QString forcada = raiz.path() + "/forcada/";
    // Every place ends with a slash, so place + "MORV.INI" is a file path and also the value
    // Retorna_PastaIni is expected to return.
    const QHash<QString, QString> lugares = {{"programa", pastaPrograma},
                                             {"xdg", xdg + "/qarpa/"},
                                             {"casa", casa + "/.config/qarpa/"},
                                             {"sistema", sistema},
                                             {"forcada", forcada}};
    struct Caso {
        const char* descricao;
        bool instalado;
        bool comForcada;
        QString xdgConfigHome;
        QStringList comArquivo;   // the places that hold a MORV.INI
        QString esperado;         // the place used
        QStringList procurados;   // the places the message names, in order
    };
    // When no place has the file, the program folder is returned and the error names every place
    // searched. A forced folder is used even though only the other places hold the file.
    const std::vector<Caso> casos = {
        {"instalado: só o do sistema", true, false, xdg, {"sistema"}, "sistema", {}},
        {"instalado: o do usuário antes do sistema", true, false, xdg, {"xdg", "sistema"}, "xdg", {}},
        {"instalado: o da pasta do programa antes de todos", true, false, xdg, {"programa", "xdg", "sistema"},
         "programa", {}},
        {"instalado: sem XDG_CONFIG_HOME, ~/.config", true, false, "", {"casa", "sistema"}, "casa", {}},
        {"instalado: XDG_CONFIG_HOME relativo é ignorado", true, false, "relativo", {"casa"}, "casa", {}},
        {"instalado: nenhum tem o arquivo", true, false, xdg, {}, "programa", {"programa", "xdg", "sistema"}},
        {"instalado: sem XDG_CONFIG_HOME, nenhum", true, false, "", {}, "programa", {"programa", "casa", "sistema"}},
        {"fora da instalação: só a pasta do programa", false, false, xdg, {"xdg", "sistema"}, "programa",
         {"programa"}},
        {"--config não cede a outro lugar", true, true, xdg, {"programa", "xdg", "sistema"}, "forcada",
         {"forcada"}},
    };
    // All five places are emptied before each case so that files written by an earlier case cannot
    // be found.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        for (const QString& lugar : lugares)
            QFile::remove(lugar + "MORV.INI");
        for (const QString& lugar : caso.comArquivo)
            escreveArquivo(lugares[lugar], "MORV.INI", {"[MORV]", "Ano=2016", "Caminho_Base_Dados=/" + lugar + "/"});
        variaveis["HOME"] = casa;
        variaveis["XDG_CONFIG_HOME"] = caso.xdgConfigHome;
        pastaForcada = caso.comForcada ? forcada : QString();
        aplicaAmbiente();
        // instalado and pastaSistema are laid over the current configuration after aplicaAmbiente
        // has applied the variables and the forced folder.
        AmbienteConfig ambiente = AmbienteConfigAtual();
        ambiente.instalado = caso.instalado;
        ambiente.pastaSistema = sistema;
        DefineAmbienteConfig(ambiente);

        EXPECT_EQ(Retorna_PastaIni("MORV.INI"), lugares[caso.esperado]);
        // An empty list means a file was found: its settings are read and the check raises
        // nothing.
        if (caso.procurados.isEmpty()) {
            EXPECT_EQ(LeIni("Caminho_Base_Dados"), "/" + caso.esperado + "/");
            EXPECT_NO_THROW(VerificaConfiguracao());
            continue;
        }
        QStringList arquivos;
        for (const QString& lugar : caso.procurados)
            arquivos << QDir::toNativeSeparators(lugares[lugar] + "MORV.INI");
        // One searched file gives a single-line message. Several give a heading followed by the
        // native paths joined with '\r', in search order.
        const QString mensagem =
            arquivos.size() == 1
                ? QString::fromUtf8("Arquivo de configuração não encontrado: ") + arquivos.first()
                : QString::fromUtf8("Arquivo de configuração não encontrado. Procurado, nesta ordem, em:\r") +
                      arquivos.join('\r');
        // Only ErroConfiguracao is caught here. No error at all is reported by ADD_FAILURE, and
        // any other exception type escapes and fails the test.
        try {
            VerificaConfiguracao();
            ADD_FAILURE() << "sem erro";
        } catch (const ErroConfiguracao& erro) {
            EXPECT_EQ(erro.mensagem(), mensagem);
        }
    }
}

}  // namespace
}  // namespace qarpa::teste
