// The rules of Trata_ErroGravacao that consult the host database, run
// against a fresh host database on the embedded engine.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "CaixasEsperadas.h"
#include "ConsultasNoBanco.h"
#include "Gravador.h"
#include "errors/Trata_ErroGravacao.h"
#include "fixtures/BancosTeste.h"
#include "fixtures/ExecutaSqlTeste.h"

namespace qarpa {
namespace {

// The locked-database text, fed to the handler both with and without a lock recorded in CADCLI.
const QString Bloqueio = QString::fromUtf8("operação não permitida, banco de dados bloqueado!");
// The error text that the detail rule matches, carrying the constraint and index names.
const QString Detalhe = QStringLiteral("UNQ1_DESCON_DETALHE IX_RECEIT_DESCON_DETALHE IX_DESCSUB IX_SUBORD");

class ErroGravacaoNoBanco : public testing::Test {
protected:
    // Each test gets fresh fixture databases in its own temporary folder.
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        bancos = CriaBancosTeste(pasta.path());
    }

    std::vector<CaixaMensagem> Trata(const QString& mensagem) { return TrataEm(bancos.host, mensagem); }

    // The file is never created, so every consultation the handler makes fails to connect.
    std::vector<CaixaMensagem> TrataSemBanco(const QString& mensagem) {
        return TrataEm(pasta.filePath(QStringLiteral("NAO_EXISTE.FDB")), mensagem);
    }

    QTemporaryDir pasta;
    BancosTeste bancos;

private:
    // Each call builds its own Gravador and consultations, and requires the handler to return true
    // before giving back the recorded boxes.
    static std::vector<CaixaMensagem> TrataEm(const QString& banco, const QString& mensagem) {
        Gravador gravador;
        ConsultasNoBanco consultas(banco);
        EXPECT_TRUE(Trata_ErroGravacao(mensagem, gravador, consultas, gravador));
        return gravador.caixas;
    }
};

TEST_F(ErroGravacaoNoBanco, DetailViolationIsExplainedWhenEitherTrimmedParameterIsN) {
    const QString explicacao = QString::fromUtf8(
        "Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!\r\rConforme parametrizado, o "
        "sistema está controlando o saldo financeiro do desconto pelo Detalhamento da Ficha de Receita. \r\rVerifique "
        "se existe Detalhamento da Conta Corrente igual o Detalhamento da Ficha de Receita. \r\rOBS: Esta verificação "
        "ocorre independente do Detalhamento da Conta Corrente possuir data de encerramento. \r\rDescrição do "
        "problema: \r");
    struct Valores {
        const char* receita;
        const char* desconto;
        bool explica;
    };
    // The first case shows the value is trimmed before the comparison. The last shows a lowercase
    // n and a NULL do not count.
    for (const Valores& valores : {Valores{"' N '", "'S'", true}, Valores{"'S'", "'N'", true},
                                   Valores{"'S'", "'S'", false}, Valores{"'n'", "NULL", false}}) {
        // Both updates and the commit run in one script, so the handler's throw-away connection
        // sees them.
        ExecutaSqlTeste(bancos.host, QStringLiteral("UPDATE CONFIG_MORV SET VALOR = %1 WHERE PARAMETRO = "
                                                    "'RECEITA_DETALHE'; UPDATE CONFIG_MORV SET VALOR = %2 WHERE "
                                                    "PARAMETRO = 'CTA_PAG_DESCO'; COMMIT;")
                                         .arg(QString::fromUtf8(valores.receita), QString::fromUtf8(valores.desconto)));
        // When the rule does not explain the error, the fallback box carries the raw text.
        const CaixaMensagem esperada = valores.explica ? Aviso(explicacao + Detalhe) : Recurso(Detalhe);
        EXPECT_EQ(Trata(Detalhe), std::vector<CaixaMensagem>{esperada}) << valores.receita << "/" << valores.desconto;
    }
}

TEST_F(ErroGravacaoNoBanco, DetailRuleWithoutParametersOrDatabaseCountsAsNotMatched) {
    // With no database, and then with no parameters at all, the rule counts as not matched and the
    // fallback box is shown.
    EXPECT_EQ(TrataSemBanco(Detalhe), std::vector<CaixaMensagem>{Recurso(Detalhe)});
    ExecutaSqlTeste(bancos.host, QStringLiteral("DELETE FROM CONFIG_MORV; COMMIT;"));
    EXPECT_EQ(Trata(Detalhe), std::vector<CaixaMensagem>{Recurso(Detalhe)});
}

TEST_F(ErroGravacaoNoBanco, LockedDatabaseNamesTheUserWhoLockedIt) {
    // The lock flag, the user name and the user's message are all set, so the box must show the
    // name and the message.
    ExecutaSqlTeste(bancos.host, QString::fromUtf8("UPDATE CADCLI SET BLOQBANCO = 'S', BLOQNOME = 'JOÃO', "
                                                   "BLOQMSG = 'Fechamento do exercício'; COMMIT;"));
    EXPECT_EQ(Trata(Bloqueio),
              std::vector<CaixaMensagem>{Erro(
                  QString::fromUtf8("Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para "
                                    "manutenção!\r\rA Operação será cancelada.\r\rUsuário responsável pelo bloqueio: "
                                    "JOÃO\rMensagem do usuário: Fechamento do exercício\r\rErro:") +
                  Bloqueio)});
}

TEST_F(ErroGravacaoNoBanco, UnlockedDatabaseShowsTheMessageAlone) {
    // Neither the lock text nor an unrelated message gains anything while the database is
    // unlocked; each comes back as a plain error box.
    for (const QString& mensagem : {Bloqueio, QString::fromUtf8("Erro: FALHA CATASTRóFICA no servidor")}) {
        EXPECT_EQ(Trata(mensagem), std::vector<CaixaMensagem>{Erro(mensagem)});
    }
}

TEST_F(ErroGravacaoNoBanco, FailedLockConsultationAddsTheFallbackEvenAfterOtherBoxes) {
    // The FK_X part yields the foreign-key box first. The failed lock consultation then still
    // appends the fallback box.
    const QString mensagem = Bloqueio + QStringLiteral(" FK_X");
    EXPECT_EQ(TrataSemBanco(mensagem),
              (std::vector<CaixaMensagem>{Erro(PrefixoFk + QStringLiteral("\nFK_X")), Recurso(mensagem)}));
}

}  // namespace
}  // namespace qarpa
