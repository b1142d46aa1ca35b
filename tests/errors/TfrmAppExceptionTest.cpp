/*
 * Checks TfrmAppException, which turns a caught exception into a kind and a message, shows the
 * rule's boxes through Dialogos and runs the actions through AcoesAplicacao. Gravador plays both
 * roles and records each box and action in order, so the tests check the sequence of events as
 * well as the texts.
 */
#include <gtest/gtest.h>

#include "Gravador.h"
#include "common/Excecoes.h"
#include "errors/TfrmAppException.h"

namespace qarpa {
namespace {

// A subclass with nothing added, to show that exceptions derived from ErroDataset still count as
// Dataset.
class ErroDoCampo : public ErroDataset {
public:
    using ErroDataset::ErroDataset;
};

// Only ErroDataset and its subclasses map to Dataset and ErroConversao to Conversao; ErroArquivo,
// the base Erro and standard exceptions all fall to Outro.
TEST(TipoDoErro, MapsOurExceptionTypesToTheHandlersKinds) {
    EXPECT_EQ(TipoDoErro(ErroDataset(QStringLiteral("x"))), TipoErro::Dataset);
    EXPECT_EQ(TipoDoErro(ErroDoCampo(QStringLiteral("x"))), TipoErro::Dataset);
    EXPECT_EQ(TipoDoErro(ErroConversao(QStringLiteral("x"))), TipoErro::Conversao);
    EXPECT_EQ(TipoDoErro(ErroArquivo(QStringLiteral("x"))), TipoErro::Outro);
    EXPECT_EQ(TipoDoErro(Erro(QStringLiteral("x"))), TipoErro::Outro);
    EXPECT_EQ(TipoDoErro(std::runtime_error("x")), TipoErro::Outro);
}

// Our exceptions keep their QString unchanged; a standard exception's what() is read as UTF-8, so
// its accents survive.
TEST(MensagemDoErro, KeepsOurTextAndReadsOtherExceptionsAsUtf8) {
    EXPECT_EQ(MensagemDoErro(ErroDataset(QString::fromUtf8("Campo 'AÇÃO'"))), QString::fromUtf8("Campo 'AÇÃO'"));
    EXPECT_EQ(MensagemDoErro(std::runtime_error("Operação")), QString::fromUtf8("Operação"));
}

TEST(TfrmAppException, DatasetErrorShowsItsTranslation) {
    Gravador gravador;
    TfrmAppException(gravador, gravador).AppException(ErroDataset(QStringLiteral("Field 'NOME' must have a value")));
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].texto, QStringLiteral("O Campo 'NOME' deve ser preenchido!!"));
    EXPECT_EQ(gravador.eventos, std::vector<QString>{QStringLiteral("caixa")});
}

// The box is shown first and the reconnection runs only after it.
TEST(TfrmAppException, LostConnectionShowsTheBoxThenReopensTheConnection) {
    Gravador gravador;
    TfrmAppException(gravador, gravador)
        .AppException(std::runtime_error("Unable to complete network request to host \"localhost\"."));
    EXPECT_EQ(gravador.eventos, (std::vector<QString>{QStringLiteral("caixa"), QStringLiteral("reconecta")}));
}

// The reconnection throws a message that itself matches the lost-connection rule, yet the handler
// shows it in a second box with the same prefix and reconnects no more: one "reconecta" event
// only.
TEST(TfrmAppException, FailedReconnectionIsShownOnceWithoutAnotherAttempt) {
    Gravador gravador;
    gravador.falhaDaReconexao = QStringLiteral("Unable to complete network request to host \"srv\".\nFailed");
    TfrmAppException(gravador, gravador)
        .AppException(ErroDataset(QStringLiteral("unable to complete network request to host \"srv\"")));
    EXPECT_EQ(gravador.eventos,
              (std::vector<QString>{QStringLiteral("caixa"), QStringLiteral("reconecta"), QStringLiteral("caixa")}));
    ASSERT_EQ(gravador.caixas.size(), 2u);
    EXPECT_EQ(gravador.caixas[1].texto,
              QString::fromUtf8("FALHA DE CONEXÃO. TENTE NOVAMENTE!!") + gravador.falhaDaReconexao);
}

// The overload taking a message and a kind; an AcessoMemoria error leaves no event at all.
TEST(TfrmAppException, InvalidMemoryAccessShowsNothing) {
    Gravador gravador;
    TfrmAppException(gravador, gravador)
        .AppException(QStringLiteral("Access violation at address 0"), TipoErro::AcessoMemoria);
    EXPECT_TRUE(gravador.eventos.empty());
}

}  // namespace
}  // namespace qarpa
