#include <gtest/gtest.h>

#include "ConsultasRoteirizadas.h"
#include "Gravador.h"
#include "errors/Trata_ErroGravacao.h"

namespace qarpa {
namespace {

const QString SqlReceita =
    QStringLiteral("SELECT A.* FROM CONFIG_MORV A WHERE A.modulo = 'CONTAS' AND A.parametro = 'RECEITA_DETALHE' ");
const QString SqlDesconto =
    QStringLiteral("SELECT A.* FROM CONFIG_MORV A WHERE A.modulo = 'CONTAS' AND A.parametro = 'CTA_PAG_DESCO' ");
const QString SqlBloqueio = QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI");

const QString MensagemDetalhe = QStringLiteral(
    "attempt to store duplicate value in UNQ1_DESCON_DETALHE (IX_RECEIT_DESCON_DETALHE, IX_DESCSUB, IX_SUBORD)");
const QString MensagemBloqueio = QString::fromUtf8("Operação não permitida, banco de dados bloqueado!");

CaixaMensagem Erro(const QString& texto) { return {QStringLiteral("Erro"), texto, Icone::Erro, Dono::Nenhum}; }
CaixaMensagem Aviso(const QString& texto) {
    return {QString::fromUtf8("Atenção"), texto, Icone::Aviso, Dono::Aplicacao};
}
CaixaMensagem Recurso(const QString& mensagem) { return Erro(QStringLiteral("Ocorreram Problemas...\r") + mensagem); }

const QString PrefixoFk = QString::fromUtf8(
    "Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou excluir...\rA "
    "Operação será cancelada.\r\r Erro de chave estrangeira:");
const QString PrefixoPk = QString::fromUtf8(
    "Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será cancelada.\r");
const QString TextoDetalhe = QString::fromUtf8(
    "Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!\r\rConforme parametrizado, o sistema "
    "está controlando o saldo financeiro do desconto pelo Detalhamento da Ficha de Receita. \r\rVerifique se existe "
    "Detalhamento da Conta Corrente igual o Detalhamento da Ficha de Receita. \r\rOBS: Esta verificação ocorre "
    "independente do Detalhamento da Conta Corrente possuir data de encerramento. \r\rDescrição do problema: \r");

struct Resultado {
    std::vector<CaixaMensagem> caixas;
    std::vector<QString> eventos;
};

Resultado Trata(const QString& mensagem, ConsultasErro& consultas) {
    Gravador gravador;
    EXPECT_TRUE(Trata_ErroGravacao(mensagem, gravador, consultas, gravador));
    return {gravador.caixas, gravador.eventos};
}

struct Caso {
    const char* nome;
    QString mensagem;
    std::vector<CaixaMensagem> caixas;
};

class RegrasSemConsulta : public testing::TestWithParam<Caso> {};

TEST_P(RegrasSemConsulta, ShowTheBoxOfEveryRuleThatHolds) {
    ConsultasRoteirizadas consultas;
    EXPECT_EQ(Trata(GetParam().mensagem, consultas).caixas, GetParam().caixas);
    EXPECT_EQ(consultas.abertas, 0);
}

const QString Fk = QStringLiteral(
    "violation of FOREIGN KEY constraint \"FK_NOTA_EMPENHO\" on table \"NOTA\"\nForeign key reference target does "
    "not exist");
const QString FkPk = QStringLiteral(
    "violation of FOREIGN KEY constraint \"FK_A\" on table \"B\"\nProblematic key value is (\"PK_ID\" = 1)");
const QString Pk = QStringLiteral(
    "violation of PRIMARY or UNIQUE KEY constraint \"PK_CARGOS\" on table \"QARPA_CARGOS\"\nProblematic key value "
    "is (\"CODIGO\" = 1)");
const QString Indice = QStringLiteral(
    "attempt to store duplicate value (visible to active transactions) in unique index \"RDB$PRIMARY1\"");
const QString Anulado =
    QStringLiteral("exception 5\nVALOR_MENOR_ANULADO\nValor menor que o anulado: \"10,00\" no empenho 3");
const QString Coluna =
    QStringLiteral("Dynamic SQL Error\nSQL error code = -206\nColumn unknown\nA.NOMEX\nAt line 1, column 8");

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

TEST(Trata_ErroGravacao, DeadlockWarnsThenEndsTheApplication) {
    ConsultasRoteirizadas consultas;
    const QString mensagem = QStringLiteral("deadlock\nupdate conflicts with concurrent update");
    const Resultado resultado = Trata(mensagem, consultas);
    EXPECT_EQ(resultado.caixas,
              std::vector<CaixaMensagem>{Aviso(
                  QString::fromUtf8("Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir "
                                    "o problema entre em contato com seu representante ou suporte técnico, informando "
                                    "o problema abaixo.\r\rDescrição do problema: \r") +
                  mensagem)});
    EXPECT_EQ(resultado.eventos, (std::vector<QString>{QStringLiteral("caixa"), QStringLiteral("finaliza")}));
}

TEST(Trata_ErroGravacao, DetailViolationIsExplainedWhenEitherParameterIsN) {
    struct Valores {
        const char* receita;
        const char* desconto;
        bool explica;
    };
    for (const Valores& valores :
         {Valores{" N ", "S", true}, Valores{"S", "N", true}, Valores{"S", "S", false}, Valores{"n", "", false}}) {
        ConsultasRoteirizadas consultas;
        consultas.linhas = {{SqlReceita, {{QStringLiteral("VALOR"), QString::fromUtf8(valores.receita)}}},
                            {SqlDesconto, {{QStringLiteral("VALOR"), QString::fromUtf8(valores.desconto)}}}};
        const auto esperado = valores.explica ? Aviso(TextoDetalhe + MensagemDetalhe) : Recurso(MensagemDetalhe);
        EXPECT_EQ(Trata(MensagemDetalhe, consultas).caixas, std::vector<CaixaMensagem>{esperado})
            << valores.receita << "/" << valores.desconto;
        EXPECT_EQ(consultas.abertas, 1);
        EXPECT_EQ(consultas.liberadas, 1);
    }
}

TEST(Trata_ErroGravacao, DetailRuleWithoutRowsOrWithAFailedConsultationCountsAsNotMatched) {
    ConsultasRoteirizadas semLinhas;
    semLinhas.linhas = {{SqlReceita, {}}, {SqlDesconto, {}}};
    EXPECT_EQ(Trata(MensagemDetalhe, semLinhas).caixas, std::vector<CaixaMensagem>{Recurso(MensagemDetalhe)});

    ConsultasRoteirizadas falhaNaConsulta;
    falhaNaConsulta.linhas = {{SqlReceita, {{QStringLiteral("VALOR"), QStringLiteral("N")}}}};
    EXPECT_EQ(Trata(MensagemDetalhe, falhaNaConsulta).caixas, std::vector<CaixaMensagem>{Recurso(MensagemDetalhe)});
    EXPECT_EQ(falhaNaConsulta.liberadas, 1);

    ConsultasRoteirizadas semConexao;
    semConexao.falhaAoConectar = true;
    EXPECT_EQ(Trata(MensagemDetalhe, semConexao).caixas, std::vector<CaixaMensagem>{Recurso(MensagemDetalhe)});
}

TEST(Trata_ErroGravacao, LockedDatabaseNamesTheUserWhoLockedIt) {
    ConsultasRoteirizadas consultas;
    consultas.linhas = {{SqlBloqueio,
                         {{QStringLiteral("BLOQBANCO"), QStringLiteral("S")},
                          {QStringLiteral("BLOQNOME"), QStringLiteral("MARIA")},
                          {QStringLiteral("BLOQMSG"), QString::fromUtf8("Fechamento do mês")}}}};
    EXPECT_EQ(Trata(MensagemBloqueio, consultas).caixas,
              std::vector<CaixaMensagem>{Erro(
                  QString::fromUtf8("Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para "
                                    "manutenção!\r\rA Operação será cancelada.\r\rUsuário responsável pelo bloqueio: "
                                    "MARIA\rMensagem do usuário: Fechamento do mês\r\rErro:") +
                  MensagemBloqueio)});
    EXPECT_EQ(consultas.liberadas, 1);
}

TEST(Trata_ErroGravacao, LockRuleShowsTheMessageAloneWhenTheDatabaseIsNotLocked) {
    for (const QString& mensagem : {MensagemBloqueio, QString::fromUtf8("Erro: falha catastrófica no servidor")}) {
        ConsultasRoteirizadas consultas;
        consultas.linhas = {{SqlBloqueio, {{QStringLiteral("BLOQBANCO"), QStringLiteral("N")}}}};
        EXPECT_EQ(Trata(mensagem, consultas).caixas, std::vector<CaixaMensagem>{Erro(mensagem)});
    }
}

TEST(Trata_ErroGravacao, FailedLockConsultationAddsTheFallbackEvenAfterOtherBoxes) {
    const QString mensagem = MensagemBloqueio + QStringLiteral(" FK_X");
    ConsultasRoteirizadas consultas;  // no CADCLI row scripted: the statement fails
    EXPECT_EQ(Trata(mensagem, consultas).caixas,
              (std::vector<CaixaMensagem>{Erro(PrefixoFk + QStringLiteral("\nFK_X")), Recurso(mensagem)}));
    EXPECT_EQ(consultas.abertas, 1);
    EXPECT_EQ(consultas.liberadas, 1);
}

}  // namespace
}  // namespace qarpa
