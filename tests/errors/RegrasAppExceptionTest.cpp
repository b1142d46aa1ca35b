/*
 * Checks RegrasAppException, the rule function that turns an error message and its kind into a
 * Desfecho: the boxes to show and the actions to take afterwards. Each Caso row gives a message
 * and kind, the text, title and icon of the one box expected, and whether a reconnect follows; one
 * parameterised body runs the rows of three suites (Dataset, Outros, Conversao). Structure errors
 * are compared loosely: the box must begin with the row's text plus two carriage returns, and the
 * rest must be a single advice line naming TABDEF. A last plain test covers the inputs for which
 * nothing is shown.
 */
#include <gtest/gtest.h>

#include "Gravador.h"
#include "errors/RegrasAppException.h"

namespace qarpa {
namespace {

// One table row; the defaults hold the common case (title "Atenção", information icon, no
// reconnect), so most rows spell out only message, kind and text.
struct Caso {
    const char* nome;
    TipoErro tipo;
    const char* mensagem;
    const char* texto;  // a structure message: the text before its closing advice line
    const char* titulo = "Atenção";
    Icone icone = Icone::Informacao;
    bool reconecta = false;
};

// Title of structure-error boxes; a box carrying it switches the test body to the prefix
// comparison instead of an exact one.
constexpr const char* Estrutura = "ERRO DE ESTRUTURA";
// Advice tail that follows the field-not-found and table or column unknown sentences; it opens
// with \r so it joins the rule's sentence with no extra separator.
constexpr const char* Como =
    "\rAtualize a estrutura dos arquivos!!!\rComo: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base "
    "de Dados\" !!!";

// Names each generated test after its row, so a failure reads like
// Dataset/RegrasAppExceptionTest.ShowsOneBoxAndReconnectsOnlyForLostConnections/FieldNotFound;
// names must be valid identifiers and unique within one suite, while "LostConnection" can repeat
// because Dataset and Outros are separate prefixes.
std::string Nome(const testing::TestParamInfo<Caso>& info) { return info.param.nome; }

class RegrasAppExceptionTest : public testing::TestWithParam<Caso> {};

TEST_P(RegrasAppExceptionTest, ShowsOneBoxAndReconnectsOnlyForLostConnections) {
    const Caso& caso = GetParam();
    // The rule is called directly, with no Gravador, so only the returned Desfecho is checked; the
    // rows hold UTF-8 literals with accents, hence fromUtf8 on every string taken from them.
    const Desfecho desfecho = RegrasAppException(QString::fromUtf8(caso.mensagem), caso.tipo);
    // ASSERT rather than EXPECT, so front() is never read on an empty vector.
    ASSERT_EQ(desfecho.caixas.size(), 1u);
    const CaixaMensagem& caixa = desfecho.caixas.front();
    EXPECT_EQ(caixa.titulo, QString::fromUtf8(caso.titulo));
    EXPECT_EQ(caixa.icone, caso.icone);
    // Every box these rules produce must belong to the application, whatever its kind.
    EXPECT_EQ(caixa.dono, Dono::Aplicacao);
    if (caixa.titulo == QString::fromUtf8(Estrutura)) {
        // The rule's sentence is followed by exactly two carriage returns before the advice; a row
        // whose text differs in any character fails here and prints the whole box text.
        const QString inicio = QString::fromUtf8(caso.texto) + QStringLiteral("\r\r");
        ASSERT_TRUE(caixa.texto.startsWith(inicio)) << caixa.texto.toStdString();
        // Everything after the two carriage returns, checked only for its content, not word for
        // word.
        const QString conselho = caixa.texto.mid(inicio.size());
        EXPECT_TRUE(conselho.contains(QStringLiteral("TABDEF")));
        // The advice must stay on one line and must not point to any web address.
        EXPECT_FALSE(conselho.contains(QStringLiteral("\r")));
        EXPECT_FALSE(conselho.contains(QStringLiteral("www")) || conselho.contains(QStringLiteral("http")));
    } else {
        // Every non-structure row, including unchanged fall-through messages, is compared exactly.
        EXPECT_EQ(caixa.texto, QString::fromUtf8(caso.texto));
    }
    // Only lost-connection rows expect an action, and then exactly one ReconectaConexao; every
    // other row expects an empty list.
    EXPECT_EQ(desfecho.acoes, caso.reconecta ? std::vector<Acao>{Acao::ReconectaConexao} : std::vector<Acao>{});
}

// Builds the full expected structure texts; they are kept as namespace-scope std::string objects
// defined above the suites so the .c_str() pointers in the rows stay valid for the whole run.
std::string Concat(const char* a, const char* b) { return std::string(a) + b; }
// With "CdsAux: " before "Field", the text before the colon becomes the table name and the quoted
// CODIGO the field.
const std::string CampoCodigo = Concat("O Campo \"CODIGO\" não foi encontrado na tabela CdsAux!! ", Como);
// For "Field CODIGO not found" the field name starts one character after a quote would have been,
// so its first letter is lost and, with no closing quote, it runs to the end: "ODIGO not found";
// with nothing before a colon the table name is empty.
const std::string CampoSemAspas = Concat("O Campo \"ODIGO not found\" não foi encontrado na tabela !! ", Como);
// A changed field type gets its own advice, pointing to the correction menu, instead of the Como
// tail.
const std::string TipoValor = std::string(
    "O Tipo do Campo \"VALOR\" foi modificado !!  \rAtualize a estrutura dos "
    "arquivos!!!\rEntre no \"Módulo Principal\"- Menu \"Utilitarios\"-"
    "\"Correção da Base de Dados\" - \"Correção da Estrutura\"!!!");
// Expected text for every table-unknown row of Outros, whatever layout the server or client
// library used.
const std::string TabelaXyz = Concat("A Tabela \"XYZ\" não foi encontrada no banco de dados !! ", Como);
const std::string ColunaNomex = Concat("O Campo \"NOMEX\" não foi encontrado na tabela !! ", Como);

// Lead of every lost-connection box; the original message is appended directly, with no space or
// line break.
const char* const Conexao = "FALHA DE CONEXÃO. TENTE NOVAMENTE!!";
// The Dataset lost-connection box keeps the message exactly as received, lower case included.
const std::string RedeDataset = Concat(Conexao, "unable to complete network request to host \"srv\"");
// The Outro kind builds the same box from its own message, trailing full stop kept.
const std::string RedeOutro = Concat(Conexao, "Unable to complete network request to host \"localhost\".");
// The lost-connection rule ignores case: the library's own capitals, all
// capitals and none must all reconnect.
const std::string RedeDatasetMaiusculas = Concat(Conexao, "UNABLE TO COMPLETE NETWORK REQUEST to host \"srv\"");
const std::string RedeOutroMinusculas = Concat(Conexao, "unable to complete network request to host \"localhost\".");

// Rows for TipoErro::Dataset. Some rules need the whole message to equal the library text (the
// MustBeWhole rows come back unchanged), others match a fragment; some ignore case and some do
// not, as the paired rows show. Any unmatched message is returned as is, with the default title
// and icon. A bare "Key violation" gets the warning icon, while a longer one is prefixed and kept.
// For "150 ... field 'PercConsumo'. The allowed range is 0 to 100" the box shows <150%>,
// <Percentual de Consumo>, <0> and <100%>; other field names stay untranslated.
INSTANTIATE_TEST_SUITE_P(
    Dataset, RegrasAppExceptionTest,
    testing::Values(
        Caso{"FieldNotFound", TipoErro::Dataset, "CdsAux: Field 'CODIGO' not found", CampoCodigo.c_str(), Estrutura},
        Caso{"NotFoundInAnyCase", TipoErro::Dataset, "CdsAux: Field 'CODIGO' NoT fOuNd", CampoCodigo.c_str(),
             Estrutura},
        Caso{"FieldLowerCaseIsNoStructureError", TipoErro::Dataset, "CdsAux: field 'CODIGO' not found",
             "CdsAux: field 'CODIGO' not found"},
        Caso{"FieldWithoutQuoteRunsToTheEnd", TipoErro::Dataset, "Field CODIGO not found", CampoSemAspas.c_str(),
             Estrutura},
        Caso{"FieldOfAnotherType", TipoErro::Dataset, "CdsAux: Field 'VALOR' is not of the expected type",
             TipoValor.c_str(), Estrutura},
        Caso{"ExpectedTypeNeedsTheWholeFragment", TipoErro::Dataset, "Field 'VALOR' is not of expected type",
             "Field 'VALOR' is not of expected type"},
        Caso{"KeyViolationAlone", TipoErro::Dataset, "Key violation",
             "Não foi possível inserir este Registro. Violação de Chave!!", "Atenção", Icone::Aviso},
        Caso{"KeyViolationInALongerMessage", TipoErro::Dataset, "Key violation. PK_CARGOS",
             "Violação de chave primária! Código já existe! Verifique! \rKey violation. PK_CARGOS"},
        Caso{"MasterHasDetail", TipoErro::Dataset, "Master has detail records. Cannot delete or modify.",
             "Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) cadastro(s).\r\rVerifique e "
             "tente novamente..."},
        Caso{"MasterHasDetailMustBeWhole", TipoErro::Dataset, "Master has detail records.",
             "Master has detail records."},
        Caso{"InvalidDate", TipoErro::Dataset, "'31/02/2017' is not a valid date", "Data inválida, favor redigitá-la."},
        Caso{"InvalidDateIsCaseSensitive", TipoErro::Dataset, "'x' is not a Valid date", "'x' is not a Valid date"},
        Caso{"MustHaveAValueKeepsQuotes", TipoErro::Dataset, "Field 'NOME' must have a value",
             "O Campo 'NOME' deve ser preenchido!!"},
        Caso{"MustHaveAValueIsCaseSensitive", TipoErro::Dataset, "Field 'NOME' Must have a value",
             "Field 'NOME' Must have a value"},
        Caso{"RecordLocked", TipoErro::Dataset, "Record locked by another user",
             "Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário.\r\rVerifique, ou tente mais "
             "tarde."},
        Caso{"RecordKeyDeleted", TipoErro::Dataset, "Record/Key deleted",
             "Este registro foi excluído por outro usuário!!"},
        Caso{"RecordKeyDeletedMustBeWhole", TipoErro::Dataset, "Record/Key deleted.", "Record/Key deleted."},
        Caso{"FieldValueRequired", TipoErro::Dataset, "Field value required. Field: NOME",
             "O Campo NOME deve ser preenchido!!"},
        Caso{"FieldValueRequiredWithoutFieldColon", TipoErro::Dataset, "Field value required",
             "O Campo value required deve ser preenchido!!"},
        Caso{"ClosedDataset", TipoErro::Dataset, "Cannot perform this operation on a closed dataset",
             "Um Arquivo utilizado por esta janela não está Aberto!!"},
        Caso{"ClosedDatasetMustBeWhole", TipoErro::Dataset, "CdsAux: Cannot perform this operation on a closed dataset",
             "CdsAux: Cannot perform this operation on a closed dataset"},
        Caso{"NoPrinter", TipoErro::Dataset, "There is no default printer currently selected",
             "ATENÇÃO! Não existe impressora instala ou definida como padrão."},
        Caso{"TableDoesNotExist", TipoErro::Dataset, "Table does not exist. File: C:\\DADOS\\X.DB",
             "O Arquivo não existe. -> C:\\DADOS\\X.DB"},
        Caso{"NotInEditMode", TipoErro::Dataset, "CdsAux: Dataset not in edit or insert mode",
             "O Arquivo não está em modo edição ou inserção!!"},
        Caso{"CannotFocus", TipoErro::Dataset, "Cannot focus a disabled or invisible window",
             "Não é possível focar uma janela invisível ou inexistente!!"},
        Caso{"EmptyDataset", TipoErro::Dataset, "Cannot perform this operation on an empty dataset",
             "Operação inválida em uma tabela vazia!!"},
        Caso{"CircularDatalinks", TipoErro::Dataset, "Circular datalinks are not allowed",
             "Ocorreu um Circular Datalink!!"},
        Caso{"InvalidFloatingPoint", TipoErro::Dataset, "'1,2,3' is not a valid floating point value",
             "Número inválido favor redigitá-lo!"},
        Caso{"InvalidInputValue", TipoErro::Dataset, "Invalid input value.  Use escape key to abandon changes",
             "Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o conteúdo anterior"},
        Caso{"InvalidInputValueNeedsTheDot", TipoErro::Dataset, "Invalid input value", "Invalid input value"},
        Caso{"RangePercConsumo", TipoErro::Dataset,
             "150 is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100",
             "O Valor Informado de: <150%> é Inválido!!  O Valor do Campo  <Percentual de Consumo>  deve estar "
             "entre  <0>  e  <100%>"},
        Caso{"RangePercPerda", TipoErro::Dataset,
             "-1 is not a valid value for field 'PercPerda'. The allowed range is 0 to 50",
             "O Valor Informado de: <-1%> é Inválido!!  O Valor do Campo  <Percentual da Perda>  deve estar entre  "
             "<0>  e  <50%>"},
        Caso{"RangeOtherFieldKeepsItsName", TipoErro::Dataset,
             "9 is not a valid value for field 'QTDE'. The allowed range is 1 to 5",
             "O Valor Informado de: <9%> é Inválido!!  O Valor do Campo  <QTDE>  deve estar entre  <1>  e  <5%>"},
        // The first "to" anywhere counts, even inside the field name.
        Caso{"RangeFieldNameHoldingTo", TipoErro::Dataset,
             "7 is not a valid value for field 'Desconto'. The allowed range is 0 to 5",
             "O Valor Informado de: <7%> é Inválido!!  O Valor do Campo  <Desconto>  deve estar entre  <>  e  <'. "
             "The allowed range is 0 to 5%>"},
        Caso{"LostConnection", TipoErro::Dataset, "unable to complete network request to host \"srv\"",
             RedeDataset.c_str(), "Atenção", Icone::Informacao, true},
        Caso{"LostConnectionInCapitals", TipoErro::Dataset, "UNABLE TO COMPLETE NETWORK REQUEST to host \"srv\"",
             RedeDatasetMaiusculas.c_str(), "Atenção", Icone::Informacao, true},
        Caso{"AnyOtherMessage", TipoErro::Dataset, "Some other dataset error", "Some other dataset error"}),
    Nome);

// Rows for TipoErro::Outro. Only table or column unknown and lost connection are recognised: plain
// server lines, dash-marked client-library lines or a single line with no line feed all yield the
// same name, matched in any case. Dataset translations do not apply here, and any other message,
// even an empty one, is shown after "O seguinte erro ocorreu...\rErro:".
INSTANTIATE_TEST_SUITE_P(
    Outros, RegrasAppExceptionTest,
    testing::Values(
        // Position 15 counts from the fragment, so the server's own layout names the table.
        Caso{"TableUnknownFromServer", TipoErro::Outro,
             "Dynamic SQL Error\nSQL error code = -204\nTable unknown\nXYZ\nAt line 1, column 15", TabelaXyz.c_str(),
             Estrutura},
        // The client library marks each following line with "-".
        Caso{"TableUnknownFromClientLibrary", TipoErro::Outro,
             "Dynamic SQL Error\n-SQL error code = -204\n-Table unknown\n-XYZ\n-At line 1, column 15",
             TabelaXyz.c_str(), Estrutura},
        Caso{"ColumnUnknownFromClientLibrary", TipoErro::Outro,
             "Dynamic SQL Error\n-SQL error code = -206\n-Column unknown\n-NOMEX\n-At line 1, column 8",
             ColunaNomex.c_str(), Estrutura},
        Caso{"TableUnknownWithoutLineFeed", TipoErro::Outro, "Table unknown XYZ", TabelaXyz.c_str(), Estrutura},
        Caso{"TableUnknownWithLineFeed", TipoErro::Outro, "TABLE UNKNOWN\nXYZ\nAt line 1", TabelaXyz.c_str(),
             Estrutura},
        Caso{"ColumnUnknownFromServer", TipoErro::Outro,
             "Dynamic SQL Error\nSQL error code = -206\nColumn unknown\nNOMEX\nAt line 1, column 8",
             ColunaNomex.c_str(), Estrutura},
        Caso{"ColumnUnknownWithoutLineFeed", TipoErro::Outro, "column unknown NOMEX", ColunaNomex.c_str(), Estrutura},
        Caso{"LostConnection", TipoErro::Outro, "Unable to complete network request to host \"localhost\".",
             RedeOutro.c_str(), "Atenção", Icone::Informacao, true},
        Caso{"LostConnectionInSmallLetters", TipoErro::Outro,
             "unable to complete network request to host \"localhost\".", RedeOutroMinusculas.c_str(), "Atenção",
             Icone::Informacao, true},
        Caso{"UnknownNeedsTableOrColumn", TipoErro::Outro, "Procedure unknown\nX",
             "O seguinte erro ocorreu...\rErro:Procedure unknown\nX"},
        Caso{"EmptyMessageStillShown", TipoErro::Outro, "", "O seguinte erro ocorreu...\rErro:"},
        Caso{"DatasetTextsAreNotTranslated", TipoErro::Outro, "Key violation",
             "O seguinte erro ocorreu...\rErro:Key violation"}),
    Nome);

// Rows for TipoErro::Conversao: every message is wrapped in the invalid date or number text. The
// known English integer, date and floating point forms are put into Portuguese with the quoted
// value kept whole, even when it holds an apostrophe as in 'it's'; any other message is appended
// untranslated.
INSTANTIATE_TEST_SUITE_P(
    Conversao, RegrasAppExceptionTest,
    testing::Values(Caso{"AnyMessage", TipoErro::Conversao, "Key violation",
                         "Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa permitida! "
                         "O seguinte Erro Ocorreu:Key violation"},
                    Caso{"IntegerInPortuguese", TipoErro::Conversao, "'abc12x' is not a valid integer value",
                         "Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa permitida! "
                         "O seguinte Erro Ocorreu:'abc12x' não é um número inteiro válido"},
                    Caso{"DateInPortuguese", TipoErro::Conversao, "'31/02/2016' is not a valid date",
                         "Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa permitida! "
                         "O seguinte Erro Ocorreu:'31/02/2016' não é uma data válida"},
                    Caso{"QuotedTextKeptWhole", TipoErro::Conversao, "'it's' is not a valid floating point value",
                         "Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa permitida! "
                         "O seguinte Erro Ocorreu:'it's' não é um número válido"}),
    Nome);

// Memory-access errors and an empty Dataset message yield no box and no action, unlike an empty
// Outro message, which still shows its box.
TEST(RegrasAppException, ShowsNothingForMemoryAccessOrAnEmptyDatasetMessage) {
    for (const auto& [mensagem, tipo] : {std::pair{QStringLiteral("Access violation"), TipoErro::AcessoMemoria},
                                         std::pair{QString(), TipoErro::Dataset}}) {
        const Desfecho desfecho = RegrasAppException(mensagem, tipo);
        EXPECT_TRUE(desfecho.caixas.empty());
        EXPECT_TRUE(desfecho.acoes.empty());
    }
}

}  // namespace
}  // namespace qarpa
