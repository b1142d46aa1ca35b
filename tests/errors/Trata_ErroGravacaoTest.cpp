/*
 * Checks Trata_ErroGravacao, the handler for errors raised while saving a record, on messages its
 * rules settle without the database. Each row's boxes are compared, in order, with what Gravador
 * recorded; when several rules hold each adds its own box, and a message no rule recognises, even
 * an empty one, gets a single Recurso box with the text unchanged. The deadlock case stands apart
 * because it also ends the application.
 */
#include <gtest/gtest.h>

#include "CaixasEsperadas.h"
#include "Gravador.h"
#include "errors/Trata_ErroGravacao.h"

namespace qarpa {
namespace {

// Lead of the primary-key box; the whole message, raised to capitals, follows it.
const QString PrefixoPk = QString::fromUtf8(
    "Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será cancelada.\r");

// The rules below never consult the database.
class ConsultasProibidas : public ConsultasErro {
public:
    // Fails the test and then throws, so a rule that opens a throwaway connection stops at once
    // instead of running on.
    std::unique_ptr<ConexaoDescartavel> AbreConexaoDescartavel() override {
        ADD_FAILURE() << "unexpected consultation of the database";
        throw std::runtime_error("no database here");
    }
};

// Copies of what the Gravador recorded, because the Gravador lives only inside Trata.
struct Resultado {
    std::vector<CaixaMensagem> caixas;
    std::vector<QString> eventos;
};

// The Gravador serves as both dialogs and actions; every message here must be reported as handled,
// since the call must return true.
Resultado Trata(const QString& mensagem) {
    Gravador gravador;
    ConsultasProibidas consultas;
    EXPECT_TRUE(Trata_ErroGravacao(mensagem, gravador, consultas, gravador));
    return {gravador.caixas, gravador.eventos};
}

// The boxes the message must produce, in the order they are shown.
struct Caso {
    const char* nome;
    QString mensagem;
    std::vector<CaixaMensagem> caixas;
};

class RegrasSemConsulta : public testing::TestWithParam<Caso> {};

TEST_P(RegrasSemConsulta, ShowTheBoxOfEveryRuleThatHolds) {
    // Comparison uses CaixaMensagem equality; a mismatch is printed with the PrintTo in
    // Gravador.h, carriage returns shown as \r.
    EXPECT_EQ(Trata(GetParam().mensagem).caixas, GetParam().caixas);
}

// Foreign-key rows: the name is copied from its "FK_" start through the next double quote, quote
// included, or to the end.
const QString Fk = QStringLiteral(
    "violation of FOREIGN KEY constraint \"FK_NOTA_EMPENHO\" on table \"NOTA\"\nForeign key reference target does "
    "not exist");
// Holds both a foreign-key name and "PK_", so two boxes follow: the foreign-key one first.
const QString FkPk = QStringLiteral(
    "violation of FOREIGN KEY constraint \"FK_A\" on table \"B\"\nProblematic key value is (\"PK_ID\" = 1)");
// Primary or unique key: the box repeats the whole message in capitals after the prefix.
const QString Pk = QStringLiteral(
    "violation of PRIMARY or UNIQUE KEY constraint \"PK_CARGOS\" on table \"QARPA_CARGOS\"\nProblematic key value "
    "is (\"CODIGO\" = 1)");
// A duplicate in a unique index is reported with the same primary-key box.
const QString Indice = QStringLiteral(
    "attempt to store duplicate value (visible to active transactions) in unique index \"RDB$PRIMARY1\"");
// The check text is copied from VALOR_MENOR_ANULADO through the next double quote, so the amount
// and the rest are left out.
const QString Anulado =
    QStringLiteral("exception 5\nVALOR_MENOR_ANULADO\nValor menor que o anulado: \"10,00\" no empenho 3");
// The column-unknown box also repeats the whole message in capitals.
const QString Coluna =
    QStringLiteral("Dynamic SQL Error\nSQL error code = -206\nColumn unknown\nA.NOMEX\nAt line 1, column 8");

// Key fragments match in any case but the copied name keeps its own case; "FK-" and "PK " without
// underscore match nothing. The detail rule needs all four of its fragments, and capital accented
// letters do not match the fragment's lower-case accents, so both fall through to Recurso.
INSTANTIATE_TEST_SUITE_P(
    Trata_ErroGravacao, RegrasSemConsulta,
    testing::Values(
        Caso{"ForeignKeyUpToTheNextQuote", Fk, {Erro(PrefixoFk + QStringLiteral("\nFK_NOTA_EMPENHO\""))}},
        Caso{"ForeignKeyInLowerCaseKeepsItsCase",
             QStringLiteral("violation of constraint \"fk_nota\" on table \"NOTA\""),
             {Erro(PrefixoFk + QStringLiteral("\nfk_nota\""))}},
        Caso{"ForeignKeyWithoutQuoteRunsToTheEnd",
             QStringLiteral("FK_NOTA_EMPENHO violated"),
             {Erro(PrefixoFk + QStringLiteral("\nFK_NOTA_EMPENHO violated"))}},
        Caso{"ForeignAndPrimaryKeyGiveTwoBoxes",
             FkPk,
             {Erro(PrefixoFk + QStringLiteral("\nFK_A\"")), Erro(PrefixoPk + FkPk.toUpper())}},
        Caso{"PrimaryKeyShowsTheUpperCasedMessage", Pk, {Erro(PrefixoPk + Pk.toUpper())}},
        Caso{"UniqueIndex", Indice, {Erro(PrefixoPk + Indice.toUpper())}},
        Caso{"KeyNamesNeedTheUnderscore",
             QStringLiteral("constraint FK-NOTA or PK NOTA"),
             {Recurso(QStringLiteral("constraint FK-NOTA or PK NOTA"))}},
        Caso{"ValueBelowAnnulledUpToTheNextQuote",
             Anulado,
             {Erro(QString::fromUtf8("Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar "
                                     "negativo devido já existir uma anulação! \rA Operação será cancelada.\r\r "
                                     "Checagem:\nVALOR_MENOR_ANULADO\nValor menor que o anulado: \""))}},
        Caso{"MustHaveAValueInAnyCase",
             QStringLiteral("Field 'NOME' MUST have a value"),
             {Erro(QString::fromUtf8(
                 "Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor"))}},
        Caso{"ColumnUnknownShowsTheUpperCasedMessage",
             Coluna,
             {Erro(QString::fromUtf8("Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar "
                                     "Atualização do TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio "
                                     "Anterior\r\rErro Campo Não Encontrado:") +
                   Coluna.toUpper())}},
        Caso{"NothingKnown", QStringLiteral("connection shutdown"), {Recurso(QStringLiteral("connection shutdown"))}},
        Caso{"EmptyMessage", QString(), {Recurso(QString())}},
        // Accented capitals do not match the lower-case accents of the fragment.
        Caso{"LockMessageWithAccentedCapitals",
             QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!"),
             {Recurso(QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!"))}},
        Caso{"DetailNeedsAllFourFragments",
             QStringLiteral("UNQ1_DESCON_DETALHE _RECEIT_DESCON_DETALHE _DESCSUB"),
             {Recurso(QStringLiteral("UNQ1_DESCON_DETALHE _RECEIT_DESCON_DETALHE _DESCSUB"))}}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

// A deadlock gives a warning box with the original message at its end, and only then ends the
// application.
TEST(Trata_ErroGravacao, DeadlockWarnsThenEndsTheApplication) {
    const QString mensagem = QStringLiteral("deadlock\nupdate conflicts with concurrent update");
    const Resultado resultado = Trata(mensagem);
    EXPECT_EQ(resultado.caixas,
              std::vector<CaixaMensagem>{Aviso(
                  QString::fromUtf8("Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir "
                                    "o problema entre em contato com seu representante ou suporte técnico, informando "
                                    "o problema abaixo.\r\rDescrição do problema: \r") +
                  mensagem)});
    EXPECT_EQ(resultado.eventos, (std::vector<QString>{QStringLiteral("caixa"), QStringLiteral("finaliza")}));
}

}  // namespace
}  // namespace qarpa
