// Every row of the folder lookup with a database server configured.
#include "AmbienteTeste.h"

#include "config/RetornaCaminho.h"

namespace qarpa::teste {
namespace {

using TabelaServidor = AmbienteTeste;

// With Servidor set, B keys prefix "srv:" to Caminho_Base_Dados, while D keys use
// Diretorio_Servidor without a prefix. BK keys are the bare local path. S adds a year (DS is 2017)
// and S2 gives 2014. The blank Diretorio_Servidor_TABDEF makes TD use Diretorio_Servidor. Unlike
// the local table, XX resolves to an empty string here.
TEST_F(TabelaServidor, CadaChaveDaTabela) {
    const QStringList ini = {
        "[MORV]",
        "Ano=2016",
        "Servidor=srv",
        "ServidorFOTOS=fsrv",
        "ServidorTABDEF=tsrv",
        "Caminho_Base_Dados=C:\\Dados\\morv_8\\",
        "Caminho_Base_Fotos=C:\\Fotos\\",
        "Diretorio_Servidor={T}/net\\morv_8\\",
        "Diretorio_Servidor_TABDEF=   ",
        "Diretorio_Servidor_FOTOS={T}/fotos\\",
    };
    const std::vector<CasoCaminho> casos = {
        {"D", "{T}/net\\morv_8\\ARQ2016\\", ""},
        {"d", "{T}/net\\morv_8\\ARQ2016\\", ""},
        {"DF", "{T}/fotos\\FOTOS\\", ""},
        {"B", "srv:C:\\Dados\\morv_8\\ARQ2016\\", ""},
        {"BF", "fsrv:C:\\Fotos\\FOTOS\\MORVFOTOS.FDB", ""},
        {"DA", "{T}/net\\morv_8\\ARQ2015\\", ""},
        {"DA3", "{T}/net\\morv_8\\ARQ2013\\", ""},
        {"DS", "{T}/net\\morv_8\\ARQ2017\\", ""},
        {"DS2", "{T}/net\\morv_8\\ARQ2014\\", ""},
        {"BA", "srv:C:\\Dados\\morv_8\\ARQ2015\\", ""},
        {"BA3", "srv:C:\\Dados\\morv_8\\ARQ2013\\", ""},
        {"BS", "srv:C:\\Dados\\morv_8\\ARQ2017\\", ""},
        {"BS2", "srv:C:\\Dados\\morv_8\\ARQ2014\\", ""},
        {"B2A", "srv:C:\\Dados\\morv_8\\ARQ2014\\", ""},
        {"B3A", "srv:C:\\Dados\\morv_8\\ARQ2013\\", ""},
        {"B4A", "srv:C:\\Dados\\morv_8\\ARQ2012\\", ""},
        {"TD", "{T}/net\\MORV_8\\TABDEF\\", "{T}/net\\MORV_8\\TABDEF\\"},
        {"TB", "tsrv:C:\\Dados\\MORV_8\\TABDEF\\", ""},
        {"BK", "C:\\Dados\\morv_8\\ARQ2016\\", ""},
        {"BKF", "C:\\Fotos\\FOTOS\\MORVFOTOS.FDB", ""},
        {"BKA", "C:\\Dados\\morv_8\\ARQ2015\\", ""},
        {"BKT", "C:\\Dados\\morv_8\\ARQ2016\\TEMP\\", ""},
        {"BKAD", "{T}/net\\morv_8\\ARQ2016\\BCK\\", "{T}/net\\morv_8\\ARQ2016\\BCK\\"},
        {"BKAB", "C:\\Dados\\morv_8\\ARQ2016\\BCK\\", "{T}/net\\morv_8\\ARQ2016\\BCK\\"},
        {"AP", "{T}/net\\morv_8\\", ""},
        {"TPD", "{T}/net\\morv_8\\ARQ2016\\TEMP\\", "{T}/net\\morv_8\\ARQ2016\\TEMP\\"},
        {"TPB", "C:\\Dados\\morv_8\\ARQ2016\\TEMP\\", "{T}/net\\morv_8\\ARQ2016\\TEMP\\"},
        {"DE", "{T}/net\\morv_8\\ARQ2016\\EXPORTA\\", "{T}/net\\morv_8\\ARQ2016\\EXPORTA\\"},
        {"DI", "{T}/net\\morv_8\\ARQ2016\\IMPORTA\\", "{T}/net\\morv_8\\ARQ2016\\IMPORTA\\"},
        {"RTM", "{T}/net\\morv_8\\RTM\\", "{T}/net\\morv_8\\RTM\\"},
        {"EXE", "{T}/net\\MORV_8\\", ""},
        {"XX", "", ""},
    };
    verificaTabela(casos, ini, "{T}/net\\morv_8\\ARQ2016\\");
}

// The TABDEF and pictures keys with their own settings instead of the defaults.
TEST_F(TabelaServidor, ChavesProprias) {
    // Caminho_Base_Dados_TABDEF without a trailing backslash gets one: E:\Tab becomes
    // E:\Tab\TABDEF\. For TD the path is cut after its Morv_8 segment, whatever its case, and
    // rewritten as MORV_8\TABDEF\. The .fdb photo path is used as it is.
    const QStringList ini = {
        "[MORV]",
        "Ano=2016",
        "Servidor=srv",
        "Caminho_Base_Dados=C:\\Dados\\morv_8\\",
        "Caminho_Base_Dados_TABDEF=E:\\Tab",
        "Caminho_Base_Fotos=C:\\Fotos\\morvfotos.fdb",
        "Diretorio_Servidor={T}/net\\",
        "Diretorio_Servidor_TABDEF={T}/tab\\Morv_8\\sub\\",
    };
    const std::vector<CasoCaminho> casos = {
        {"TB", "srv:E:\\Tab\\TABDEF\\", ""},  // ServidorTABDEF falls back to Servidor
        {"TD", "{T}/tab\\MORV_8\\TABDEF\\", "{T}/tab\\MORV_8\\TABDEF\\"},
        {"BF", ":C:\\Fotos\\morvfotos.fdb", ""},  // ServidorFOTOS has no fallback
        {"DF", "{T}/net\\FOTOS\\", ""},
        {"EXE", "{T}/net\\", ""},  // no MORV_8 in the path
    };
    verificaTabela(casos, ini, "{T}/net\\");
}

// The separator after ARQ2016 becomes "/" only for the exact value LINUX. Linux, linux, WINDOWS
// and no setting at all keep a backslash. The root "/d/" is never rewritten.
TEST_F(TabelaServidor, SeparadorDoServidorSoComLinuxMaiusculo) {
    struct Caso {
        const char* soServidor;
        const char* esperado;
    };
    const Caso casos[] = {
        {"SO_Servidor=LINUX", "srv:/d/ARQ2016/"},
        {"SO_Servidor=linux", "srv:/d/ARQ2016\\"},
        {"SO_Servidor=Linux", "srv:/d/ARQ2016\\"},
        {"SO_Servidor=WINDOWS", "srv:/d/ARQ2016\\"},
        {"", "srv:/d/ARQ2016\\"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.soServidor);
        escreveIniPrograma({"[MORV]", "Ano=2016", "Servidor=srv", "Caminho_Base_Dados=/d/", caso.soServidor});
        EXPECT_EQ(Retorna_Caminho("B"), caso.esperado);
    }
}

// With LINUX, TB also uses "/" and rewrites morv_8 as MORV_8.
TEST_F(TabelaServidor, ExemploLinux) {
    escreveIniPrograma({"[MORV]", "SO_Servidor=LINUX", "Servidor=srv", "Caminho_Base_Dados=/dados/morv_8/", "Ano=2016"});
    EXPECT_EQ(Retorna_Caminho("B"), "srv:/dados/morv_8/ARQ2016/");
    EXPECT_EQ(Retorna_Caminho("TB"), "srv:/dados/MORV_8/TABDEF/");
}

// A path ending in .fdb, in any case, is used whole. Anything else gets "FOTOS\MORVFOTOS.FDB"
// appended directly, without adding a separator. That is why "C:\F.fdb\sub" becomes
// "...subFOTOS..." and ".fdbk" does not count as .fdb.
TEST_F(TabelaServidor, FotosComOuSemArquivoFdb) {
    struct Caso {
        const char* caminho;
        const char* esperado;
    };
    const Caso casos[] = {
        {"C:\\F\\MORVFOTOS.fdb", "C:\\F\\MORVFOTOS.fdb"},
        {"C:\\F\\x.Fdb", "C:\\F\\x.Fdb"},
        {"C:\\F\\", "C:\\F\\FOTOS\\MORVFOTOS.FDB"},
        {"C:\\F.fdb\\sub", "C:\\F.fdb\\subFOTOS\\MORVFOTOS.FDB"},
        {"C:\\F\\x.fdbk", "C:\\F\\x.fdbkFOTOS\\MORVFOTOS.FDB"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caminho);
        escreveIniPrograma({"[MORV]", "Servidor=srv", QString("Caminho_Base_Fotos=") + caso.caminho});
        EXPECT_EQ(Retorna_Caminho("BKF"), caso.esperado);
    }
}

}  // namespace
}  // namespace qarpa::teste
