// Every row of the folder lookup without a database server: the server-side
// roots are used as local paths.
#include "AmbienteTeste.h"

#include "config/RetornaCaminho.h"

namespace qarpa::teste {
namespace {

using TabelaLocal = AmbienteTeste;

// With Servidor empty every key resolves under Caminho_Base_Dados, and Diretorio_Servidor plays no
// part. Year keys subtract from Ano: BA3 is 2016 − 3 = 2013 and B4A is 2016 − 4 = 2012. EXE and
// the TABDEF keys rewrite the morv_8 segment as MORV_8. Keys the table lacks, such as DS2 and XX,
// fall to the TABDEF folder.
TEST_F(TabelaLocal, CadaChaveDaTabela) {
    const QStringList ini = {
        "[MORV]",
        "Ano=2016",
        "Servidor=",
        "Caminho_Base_Dados={T}/dados\\morv_8\\",
        "Diretorio_Servidor=\\\\srv\\ignorado\\",
    };
    const std::vector<CasoCaminho> casos = {
        {"B", "{T}/dados\\morv_8\\ARQ2016\\", ""},
        {"D", "{T}/dados\\morv_8\\ARQ2016\\", ""},
        {"BK", "{T}/dados\\morv_8\\ARQ2016\\", ""},
        {"BA", "{T}/dados\\morv_8\\ARQ2015\\", ""},
        {"BA3", "{T}/dados\\morv_8\\ARQ2013\\", ""},
        {"DA", "{T}/dados\\morv_8\\ARQ2015\\", ""},
        {"da2", "{T}/dados\\morv_8\\ARQ2014\\", ""},
        {"B2A", "{T}/dados\\morv_8\\ARQ2014\\", ""},
        {"B3A", "{T}/dados\\morv_8\\ARQ2013\\", ""},
        {"B4A", "{T}/dados\\morv_8\\ARQ2012\\", ""},
        {"AP", "{T}/dados\\morv_8\\", ""},
        {"BKAD", "{T}/dados\\morv_8\\ARQ2016\\BCK\\", "{T}/dados\\morv_8\\ARQ2016\\BCK\\"},
        {"BKAB", "{T}/dados\\morv_8\\ARQ2016\\BCK\\", "{T}/dados\\morv_8\\ARQ2016\\BCK\\"},
        {"TPB", "{T}/dados\\morv_8\\ARQ2016\\TEMP\\", "{T}/dados\\morv_8\\ARQ2016\\TEMP\\"},
        {"TPD", "{T}/dados\\morv_8\\ARQ2016\\TEMP\\", "{T}/dados\\morv_8\\ARQ2016\\TEMP\\"},
        {"DE", "{T}/dados\\morv_8\\ARQ2016\\EXPORTA\\", "{T}/dados\\morv_8\\ARQ2016\\EXPORTA\\"},
        {"DI", "{T}/dados\\morv_8\\ARQ2016\\IMPORTA\\", "{T}/dados\\morv_8\\ARQ2016\\IMPORTA\\"},
        {"RTM", "{T}/dados\\morv_8\\RTM\\", "{T}/dados\\morv_8\\RTM\\"},
        {"EXE", "{T}/dados\\MORV_8\\", ""},
        {"TD", "{T}/dados\\MORV_8\\TABDEF\\", ""},
        {"TB", "{T}/dados\\MORV_8\\TABDEF\\", ""},
        {"BS", "{T}/dados\\MORV_8\\TABDEF\\", ""},
        {"DS2", "{T}/dados\\MORV_8\\TABDEF\\", ""},
        {"XX", "{T}/dados\\MORV_8\\TABDEF\\", ""},
    };
    // The last argument is the year folder that B resolves to.
    verificaTabela(casos, ini, "{T}/dados\\morv_8\\ARQ2016\\");
}

// No configuration file: every key takes its default and the roots are empty.
TEST_F(TabelaLocal, SemArquivoDeConfiguracao) {
    // With no file, Ano and the roots are empty. TB and unknown keys give "\TABDEF\", and B gives
    // just "ARQ\".
    EXPECT_EQ(Retorna_Caminho("TB"), "\\TABDEF\\");
    EXPECT_EQ(Retorna_Caminho("XX"), "\\TABDEF\\");
    EXPECT_EQ(Retorna_Caminho("B"), "ARQ\\");
}

}  // namespace
}  // namespace qarpa::teste
