// Engine, data-layer and system English turned into Portuguese on the way to
// the user, the engine's lines kept at the end; control characters dropped.
// The English texts are those the client library and the C library give.
#include "ImprimeQString.h"
#include "common/TextoParaUsuario.h"

#include <gtest/gtest.h>

namespace qarpa {
namespace {

struct Caso {
    const char* ingles;
    const char* portugues;
};

class TraducaoDoMotor : public ::testing::TestWithParam<Caso> {};

TEST_P(TraducaoDoMotor, BecomesPortugueseWithTheEnginesLinesAtTheEnd) {
    const QString original = QString::fromUtf8(GetParam().ingles);
    const QString texto = TextoParaUsuario(QStringLiteral("O seguinte erro ocorreu...\rErro:") + original);
    EXPECT_EQ(texto.section(QStringLiteral("\rMensagem do banco de dados: "), 0, 0),
              QStringLiteral("O seguinte erro ocorreu...\rErro:") + QString::fromUtf8(GetParam().portugues));
    EXPECT_TRUE(texto.contains(QStringLiteral("\rMensagem do banco de dados: "))) << texto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Mensagens, TraducaoDoMotor,
    ::testing::Values(
        Caso{"arithmetic exception, numeric overflow, or string truncation\n-Integer overflow.  The result of an "
             "integer operation caused the most significant bit of the result to carry.",
             "erro aritmético: número grande demais ou texto longo demais para o campo\n-estouro de número inteiro: o "
             "resultado de uma conta passou do maior número que o tipo admite"},
        Caso{"arithmetic exception, numeric overflow, or string truncation\n-string right truncation\n-expected "
             "length 3, actual 4",
             "erro aritmético: número grande demais ou texto longo demais para o campo\n-texto longo demais para o "
             "campo\n-tamanho admitido 3, tamanho recebido 4"},
        Caso{"connection shutdown", "a conexão com o banco de dados foi encerrada"},
        Caso{"Error reading data from the connection.", "erro ao receber dados da conexão com o servidor"},
        Caso{"I/O error during \"open\" operation for file \"/dados/MORV2016.FDB\"\n-Error while trying to open "
             "file\n-No such file or directory",
             "erro de acesso ao arquivo \"/dados/MORV2016.FDB\" (operação \"open\")\n-erro ao tentar abrir o "
             "arquivo\n-o arquivo ou a pasta não existe"},
        Caso{"I/O error during \"open\" operation for file \"/dados/MORV2016.FDB\"\n-Error while trying to open "
             "file\n-Read-only file system",
             "erro de acesso ao arquivo \"/dados/MORV2016.FDB\" (operação \"open\")\n-erro ao tentar abrir o "
             "arquivo\n-o disco é somente leitura"},
        Caso{"no permission for read-write access to database /dados/MORV2016.FDB",
             "sem permissão para ler e gravar no banco de dados /dados/MORV2016.FDB (o arquivo ou o disco é somente "
             "leitura)"},
        Caso{"attempted update on read-only database", "tentativa de alterar um banco de dados somente leitura"},
        Caso{"deadlock\n-update conflicts with concurrent update\n-concurrent transaction number is 1234",
             "conflito entre transações (deadlock)\n-o registro foi alterado ao mesmo tempo por outra transação\n-a "
             "outra transação é a de número 1234"},
        Caso{"lock time-out on wait transaction", "o tempo de espera pelo registro em uso por outra transação se esgotou"},
        Caso{"Operation violates CHECK constraint CK_X on view or table CADCLI\n-At trigger 'CHECK_2'",
             "a alteração viola a regra CK_X da tabela CADCLI\n-no gatilho 'CHECK_2'"},
        Caso{"violation of PRIMARY or UNIQUE KEY constraint \"PK_DESHIS\" on table \"DESHIS\"\n-Problematic key value "
             "is (\"HISTO\" = 1)",
             "violação da chave primária ou única \"PK_DESHIS\" da tabela \"DESHIS\"\n-valor da chave: (\"HISTO\" = "
             "1)"},
        Caso{"Your user name and password are not defined. Ask your database administrator to set up a Firebird "
             "login.",
             "usuário ou senha do banco de dados não reconhecidos"},
        Caso{"Invalid XML data packet: Premature end of document.",
             "pacote de dados XML inválido: Premature end of document."}));

// The module's own conversion errors carry no engine lines.
TEST(TextoParaUsuario, ConversionErrorsArePortuguese) {
    for (const auto& [ingles, portugues] : {
             std::pair{"Erro:'abc12x' is not a valid integer value", "Erro:'abc12x' não é um número inteiro válido"},
             std::pair{"'31/02/2016' is not a valid date\rdepois", "'31/02/2016' não é uma data válida\rdepois"},
             std::pair{"'it's' is not a valid floating point value", "'it's' não é um número válido"},
             std::pair{"'16' is not a valid year", "'16' não é um ano válido"},
         })
        EXPECT_EQ(TextoParaUsuario(QString::fromUtf8(ingles)), QString::fromUtf8(portugues));
}

TEST(TextoParaUsuario, SystemReasonsArePortugueseAndOtherTextsStayAsTheyAre) {
    EXPECT_EQ(TextoParaUsuario(QStringLiteral("não foi possível ler /x/a.txt: Permission denied")),
              QString::fromUtf8("não foi possível ler /x/a.txt: permissão negada"));
    EXPECT_EQ(TextoParaUsuario(QStringLiteral("gravar: Read-only file system")),
              QString::fromUtf8("gravar: o disco é somente leitura"));
    const QString portugues = QString::fromUtf8("Arquivos Gerados com Sucesso!\rDescrição: \"deadlock\" é só uma palavra");
    EXPECT_EQ(TextoParaUsuario(portugues), portugues);
}

TEST(TextoParaUsuario, NoControlCharacterRemainsButLineBreaks) {
    QString texto = QStringLiteral("a");
    for (char16_t c = 0; c < 0x20; ++c) texto += QChar(c);
    texto += QChar(0x7f);
    texto += QChar(0x85);
    texto += QStringLiteral("b");
    EXPECT_EQ(TextoParaUsuario(texto), QStringLiteral("a \n\rb"));
}

}  // namespace
}  // namespace qarpa
