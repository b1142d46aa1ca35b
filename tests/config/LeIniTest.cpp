// Reading keys of section "MORV" the way Windows reads an INI file.
#include "AmbienteTeste.h"

#include "config/PastaIni.h"

#include <QFile>

namespace qarpa::teste {
namespace {

using LeIniTeste = AmbienteTeste;

TEST_F(LeIniTeste, NomeDoArquivoSecaoEChaveSemDistinguirCaixa) {
    for (const char* nome : {"MORV.INI", "morv.ini", "Morv.Ini"}) {
        SCOPED_TRACE(nome);
        QDir(pastaPrograma).removeRecursively();
        escreveArquivo(pastaPrograma, nome, {"[morv]", "ANO=2016", "dll=libfb.so"});
        EXPECT_EQ(LeIni("Ano"), "2016");
        EXPECT_EQ(LeIni("DLL"), "libfb.so");
    }
}

TEST_F(LeIniTeste, ValoresCruEPadroes) {
    escreveIniPrograma({
        "[OUTRA]",
        "Ano=1999",
        "[MORV]",
        "Servidor=",
        "Caminho=C:\\a\\b\\ ;nao e comentario",
        "Texto=\"entre aspas\\n\"",
        "Ano=2016",
        "   Recuada=sim",
        "Ano=2017",
        "Longa=" + QString(300, u'x'),
        "Acento=Usuário",
    });
    EXPECT_EQ(LeIni("Servidor", "padrao"), "");
    EXPECT_EQ(LeIni("Ausente", "padrao"), "padrao");
    EXPECT_EQ(LeIni("Ausente"), "");
    EXPECT_EQ(LeIni("Caminho"), "C:\\a\\b\\ ;nao e comentario");
    EXPECT_EQ(LeIni("Texto"), "\"entre aspas\\n\"");
    EXPECT_EQ(LeIni("Ano"), "2016");
    EXPECT_EQ(LeIni("Recuada"), "sim");
    EXPECT_EQ(LeIni("Longa"), QString(300, u'x'));
    EXPECT_EQ(LeIni("Acento"), "Usuário");
}

TEST_F(LeIniTeste, TextoDoWindowsEmLatin1) {
    QFile arquivo(pastaPrograma + "MORV.INI");
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("[MORV]\r\nUsuario=Jos\xe9\r\n");
    arquivo.close();
    EXPECT_EQ(LeIni("Usuario"), "José");
}

TEST_F(LeIniTeste, CadaLeituraReleOArquivo) {
    escreveIniPrograma({"[MORV]", "Ano=2016"});
    EXPECT_EQ(LeIni("Ano"), "2016");
    escreveIniPrograma({"[MORV]", "Ano=2017"});
    EXPECT_EQ(LeIni("Ano"), "2017");
    QFile::remove(pastaPrograma + "MORV.INI");
    EXPECT_EQ(LeIni("Ano", "sem"), "sem");
}

}  // namespace
}  // namespace qarpa::teste
