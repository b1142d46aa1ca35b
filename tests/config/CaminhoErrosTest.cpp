// The errors of the folder lookup: numbers that are not numbers and folders
// that cannot be made.
#include "AmbienteTeste.h"

#include "common/Excecoes.h"
#include "config/RetornaCaminho.h"

#include <QFile>

namespace qarpa::teste {
namespace {

using CaminhoErros = AmbienteTeste;

template <typename E>
QString MensagemDe(const QString& chave) {
    try {
        Retorna_Caminho(chave);
    } catch (const E& erro) {
        return erro.mensagem();
    }
    return "(nenhum erro)";
}

TEST_F(CaminhoErros, NumeroInvalidoNaChaveOuNoAno) {
    struct Caso {
        const char* servidor;
        const char* ano;
        const char* chave;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"srv", "2016", "DAX", "'X' is not a valid integer value"},
        {"srv", "2016", "bs2a", "'2A' is not a valid integer value"},
        {"srv", "20a6", "BA", "'20a6' is not a valid integer value"},
        {"srv", "", "B2A", "'' is not a valid integer value"},
        {"srv", "x", "BKA", "'x' is not a valid integer value"},
        {"", "2016", "BAX", "'X' is not a valid integer value"},
        {"", "ano", "B4A", "'ano' is not a valid integer value"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.chave);
        escreveIniPrograma({"[MORV]", QString("Servidor=") + caso.servidor, QString("Ano=") + caso.ano});
        EXPECT_EQ(MensagemDe<ErroConversao>(caso.chave), caso.mensagem);
    }
}

TEST_F(CaminhoErros, AnoNaoNumericoSemContaNaoEErro) {
    escreveIniPrograma({"[MORV]", "Servidor=srv", "Ano=abcd", "Caminho_Base_Dados=C:\\d\\"});
    EXPECT_EQ(Retorna_Caminho("B"), "srv:C:\\d\\ARQabcd\\");
}

TEST_F(CaminhoErros, PastaQueNaoPodeSerCriada) {
    // A plain file where a folder should be stops creation with parents; a
    // missing parent stops creation of a single level.
    QFile arquivo(raiz.path() + "/arquivo");
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    separadorEstacao = u'/';
    aplicaAmbiente();

    struct Caso {
        const char* servidor;
        const char* raiz;
        const char* chave;
        const char* pasta;
    };
    const Caso casos[] = {
        {"srv", "{T}/arquivo/", "DE", "{T}/arquivo/ARQ2016/EXPORTA/"},
        {"srv", "{T}/arquivo/", "BKAB", "{T}/arquivo/ARQ2016/BCK/"},
        {"srv", "{T}/falta/", "TPB", "{T}/falta/ARQ2016/TEMP/"},
        {"srv", "{T}/falta/", "RTM", "{T}/falta/RTM/"},
        {"srv", "{T}/arquivo/morv_8/x/", "TD", "{T}/arquivo/MORV_8/TABDEF/"},
        {"", "{T}/arquivo/", "DI", "{T}/arquivo/ARQ2016/IMPORTA/"},
        {"", "{T}/falta/", "TPD", "{T}/falta/ARQ2016/TEMP/"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.chave);
        escreveIniPrograma({"[MORV]", "Ano=2016", "SO_Servidor=LINUX", QString("Servidor=") + caso.servidor,
                            emRaiz(QString("Caminho_Base_Dados=") + caso.raiz),
                            emRaiz(QString("Diretorio_Servidor=") + caso.raiz)});
        EXPECT_EQ(MensagemDe<ErroArquivo>(caso.chave), emRaiz(QString("Não é possível criar o diretório: ") + caso.pasta));
    }
    EXPECT_FALSE(QFileInfo::exists(raiz.path() + "/falta"));
}

}  // namespace
}  // namespace qarpa::teste
