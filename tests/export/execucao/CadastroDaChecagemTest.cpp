// Every pre-check line that tells the user to click a register button leads
// to that register, with the entity and period it names; the lines come from
// a real run of the checks on a fixture database that fails all of them.
#include "ExecucaoTeste.h"

#include "../../common/ImprimeQString.h"
#include "export/execucao/CadastroDaChecagem.h"
#include "export/execucao/PreChecagens.h"

namespace qarpa {

inline void PrintTo(const LigacaoCadastro& l, std::ostream* saida) {
    *saida << "{cadastro " << int(l.cadastro) << ", entidade " << (l.entidade ? *l.entidade : -1) << ", referencia "
           << l.referencia.toStdString() << "}";
}

namespace teste {
namespace {

using CadastroDaChecagemTest = ExecucaoTeste;

TEST_F(CadastroDaChecagemTest, EachRegisterCheckLeadsToItsRegister) {
    for (const char* sql : {"UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 2",
                            "UPDATE TABEMPRESA SET TIPO_TCE = NULL WHERE EMPRESA = 3",
                            "UPDATE RECORC_DEDUCOES SET COD_TCE = NULL WHERE FICHA = 601",
                            "DELETE FROM QARPA_RELCARGO WHERE EMPRESA = 1 AND QUADR = 402",
                            "DELETE FROM CONDIA_TCE WHERE IE = 2"})
        dm->SQL(QString::fromLatin1(sql));
    const QString item = ItemReferencia("402");
    PreChecagens(*dm, gravador, item);

    std::vector<std::optional<LigacaoCadastro>> ligacoes;
    for (const QString& linha : gravador.memo)
        if (!linha.isEmpty()) ligacoes.push_back(CadastroDaChecagem(linha));
    const std::vector<std::optional<LigacaoCadastro>> esperadas = {
        LigacaoCadastro{TipoCadastro::Entidades, 2, {}},
        LigacaoCadastro{TipoCadastro::Entidades, 3, {}},
        LigacaoCadastro{TipoCadastro::Receitas, std::nullopt, {}},
        std::nullopt,  // I.0009: the journal's opening entries
        LigacaoCadastro{TipoCadastro::Cargos, 1, QStringLiteral("402")},
        LigacaoCadastro{TipoCadastro::Cargos, 1, QStringLiteral("402")},
    };
    EXPECT_EQ(ligacoes, esperadas) << gravador.memo.join("|").toStdString();

    gravador.memo.clear();
    dm->SQL(QStringLiteral("UPDATE CADCLI SET COD_MUNIC = NULL"));
    PreChecagens(*dm, gravador, item);
    ASSERT_FALSE(gravador.memo.isEmpty());
    EXPECT_EQ(CadastroDaChecagem(gravador.memo[0]), (LigacaoCadastro{TipoCadastro::Municipio, std::nullopt, {}}));
}

TEST(CadastroDaChecagem, OtherLinesLeadNowhere) {
    for (const char* linha : {"", "Clique no botão Entidades e informe!!!", "Erro: I.0007 - Lançamento ...",
                              "Ficha 12 sem evento"})
        EXPECT_EQ(CadastroDaChecagem(QString::fromUtf8(linha)), std::nullopt) << linha;
}

}  // namespace
}  // namespace teste
}  // namespace qarpa
