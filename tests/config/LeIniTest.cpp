// Reading keys of section "MORV" the way Windows reads an INI file.
#include "AmbienteTeste.h"

#include "common/Excecoes.h"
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

// Windows editors save with a byte-order mark, Notepad's "Unicode" as UTF-16.
TEST_F(LeIniTeste, MarcaDeOrdemDeBytesUtf8EUtf16) {
    const QByteArray texto = QString::fromUtf8("[MORV]\r\nAno=2016\r\nUsuario=José\r\n").toUtf8();
    const QString conteudo = QString::fromUtf8(texto);
    const std::vector<std::pair<const char*, QByteArray>> casos = {
        {"UTF-8", "\xEF\xBB\xBF" + texto},
        {"UTF-16LE", QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(conteudo.utf16()), conteudo.size() * 2)},
        {"UTF-16BE", [&conteudo] {
             QByteArray bytes("\xFE\xFF");
             for (QChar c : conteudo) bytes += char(c.unicode() >> 8), bytes += char(c.unicode() & 0xFF);
             return bytes;
         }()},
    };
    for (const auto& [nome, bytes] : casos) {
        SCOPED_TRACE(nome);
        QFile arquivo(pastaPrograma + "MORV.INI");
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(bytes);
        arquivo.close();
        EXPECT_EQ(LeIni("Ano"), "2016");
        EXPECT_EQ(LeIni("Usuario"), QString::fromUtf8("José"));
    }
}

// Each fault names the file looked for and the key.
TEST_F(LeIniTeste, ConfiguracaoSemOQueABaseExigeNomeiaArquivoEChave) {
    const QString arquivo = QDir::toNativeSeparators(pastaPrograma + "MORV.INI");
    const std::vector<std::pair<QStringList, QString>> casos = {
        {{}, QString::fromUtf8("Arquivo de configuração não encontrado: ") + arquivo},
        {{""}, QString::fromUtf8("Arquivo de configuração %1: a chave \"Ano\" da seção [MORV] não foi encontrada.")},
        {{"[OUTRA]", "Ano=2016"}, QString::fromUtf8("Arquivo de configuração %1: a chave \"Ano\" da seção [MORV] não foi encontrada.")},
        {{"[MORV]", "Ano=16", "Caminho_Base_Dados=/dados/"},
         QString::fromUtf8("Arquivo de configuração %1: a chave \"Ano\" da seção [MORV] tem o valor \"16\"; deve ser o "
                           "ano do exercício com quatro dígitos.")},
        {{"[MORV]", "Ano=2016"},
         QString::fromUtf8("Arquivo de configuração %1: a chave \"Caminho_Base_Dados\" da seção [MORV] está vazia ou não "
                           "foi encontrada.")},
        {{"[MORV]", "Ano=2016", "Caminho_Base_Dados=/dados/"}, QString()},
    };
    for (const auto& [linhas, mensagem] : casos) {
        SCOPED_TRACE(linhas.join('|').toStdString());
        QFile::remove(pastaPrograma + "MORV.INI");
        if (!linhas.isEmpty()) escreveIniPrograma(linhas);
        try {
            VerificaConfiguracao();
            EXPECT_TRUE(mensagem.isEmpty());
        } catch (const ErroConfiguracao& erro) {
            EXPECT_EQ(erro.mensagem(), QString(mensagem).replace("%1", arquivo));
        }
    }
}

}  // namespace
}  // namespace qarpa::teste
