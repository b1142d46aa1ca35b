// Reading keys of section "MORV" the way Windows reads an INI file.
#include "AmbienteTeste.h"

#include "common/Excecoes.h"
#include "config/PastaIni.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <sys/stat.h>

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

// A name that is not a regular file, or a file far larger than any settings
// file, is refused by name without being read: a FIFO would wait for a
// writer for ever, a link to /dev/zero would be read until memory runs out.
TEST_F(LeIniTeste, ArquivoQueNaoEComumOuGrandeDemaisERecusadoSemSerLido) {
    const QString arquivo = pastaPrograma + "MORV.INI";
    const QString nome = QDir::toNativeSeparators(arquivo);
    const std::vector<std::pair<std::function<bool()>, QString>> casos = {
        {[&] { return QFile::link("/dev/zero", arquivo); },
         "é um atalho para /dev/zero, que é um dispositivo, não um arquivo comum"},
        {[&] { return ::mkfifo(QFile::encodeName(arquivo).constData(), 0600) == 0; },
         "é um pipe nomeado (FIFO), não um arquivo comum"},
        {[&] { return QDir().mkdir(arquivo); }, "é uma pasta, não um arquivo comum"},
        {[&] {
             QFile grande(arquivo);
             return grande.open(QIODevice::WriteOnly) && grande.write("[MORV]\r\nAno=2016\r\n") > 0 &&
                    grande.resize(SecaoMorv::TamanhoMaximo + 1);
         },
         "tem mais de 1.048.576 bytes, o que nenhum arquivo de configuração tem"},
    };
    for (const auto& [cria, motivo] : casos) {
        SCOPED_TRACE(motivo.toStdString());
        QDir(pastaPrograma).removeRecursively();
        QDir().mkpath(pastaPrograma);
        ASSERT_TRUE(cria());
        EXPECT_EQ(LeIni("Ano", "padrao"), "padrao");
        try {
            VerificaConfiguracao();
            ADD_FAILURE() << "accepted";
        } catch (const ErroConfiguracao& erro) {
            EXPECT_EQ(erro.mensagem(), QString::fromUtf8("Arquivo de configuração %1 recusado: %2.").arg(nome, motivo));
        }
    }

    // At the limit the file is still a settings file.
    QDir(pastaPrograma).removeRecursively();
    escreveIniPrograma({"[MORV]", "Ano=2016", "Caminho_Base_Dados=/dados/"});
    QFile limite(arquivo);
    ASSERT_TRUE(limite.resize(SecaoMorv::TamanhoMaximo));
    EXPECT_EQ(LeIni("Ano"), "2016");
}

}  // namespace
}  // namespace qarpa::teste
