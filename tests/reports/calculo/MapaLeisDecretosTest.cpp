// The map of laws and decrees on fixture databases. The seed holds decree 15
// (budget law 1234, a cancellation moving 20,000.00 from line 101 to 102)
// and decree 22 (law 1301, a special credit of 50,000.00 on line 105 by
// excess revenue, 10,000.00 taken from the contingency reserve, line 104).
#include "../RelatorioTeste.h"

#include "common/Excecoes.h"
#include "data/firebird/Erros.h"
#include "fixtures/ExecutaSqlTeste.h"
#include "reports/calculo/MapaLeisDecretos.h"
#include "reports/calculo/RelatorioRecusado.h"

#include <QStringList>

namespace qarpa::teste {
namespace {

using relatorio::CalculaMapaLeisDecretos;
using relatorio::EscolhaEntidade;
using relatorio::LinhaMapa;
using relatorio::MapaLeisDecretos;

const EscolhaEntidade Consolidado{0, {}};

EscolhaEntidade Entidade(const char* numero)
{
    return {1, QString::fromUtf8(numero)};
}

// "decree/entity: SUPLEMENTAR|ESPECIAL|EXTRA|ANULACAO|EXCESSO|CREDITO|SUPER|RESERVA"
QString Resumo(const LinhaMapa& linha)
{
    QStringList valores;
    for (const auto& valor : linha.valores) valores << Valor(valor);
    return QStringLiteral("%1/%2: %3").arg(linha.decreto).arg(linha.empresa).arg(valores.join('|'));
}

QStringList Resumos(const MapaLeisDecretos& mapa)
{
    QStringList resumos;
    for (const LinhaMapa& linha : mapa.linhas) resumos << Resumo(linha);
    return resumos;
}

QString Totais(const MapaLeisDecretos& mapa)
{
    QStringList totais;
    for (const Decimal& total : mapa.totais) totais << total.Formata(2);
    return totais.join('|');
}

class Mapa : public RelatorioTeste {
protected:
    MapaLeisDecretos calcula(const char* dt1, const char* dt2, const EscolhaEntidade& escolha = Consolidado)
    {
        return CalculaMapaLeisDecretos(*dm, dt1, dt2, escolha);
    }
    const LinhaMapa* linha(const MapaLeisDecretos& mapa, const char* decreto)
    {
        for (const LinhaMapa& linha : mapa.linhas)
            if (linha.decreto == decreto) return &linha;
        return nullptr;
    }
    std::optional<QString> especial(int ficha)
    {
        return le(QStringLiteral("SELECT ESPECIAL FROM DESDIS WHERE FICHA = %1").arg(ficha));
    }
};

TEST_F(Mapa, YearOfTheSeedGivesEachDecreeItsSumsAndTheTotals)
{
    const MapaLeisDecretos mapa = calcula("01.01.2016", "31.12.2016");

    EXPECT_EQ(Resumos(mapa), QStringList({"15/1: 20000.00|||20000.00||||", "22/1: |50000.00|||50000.00|||-10000.00"}));
    // The contingency reserve is not negated, unlike the cancellations.
    EXPECT_EQ(Totais(mapa), "20000.00|50000.00|0.00|20000.00|50000.00|0.00|0.00|-10000.00");
    ASSERT_EQ(mapa.linhas.size(), 2u);
    const LinhaMapa& primeira = mapa.linhas[0];
    EXPECT_EQ(primeira.codaudesp, "1101");
    EXPECT_EQ(primeira.lei, "1234");
    EXPECT_EQ(primeira.dtlei, "15/12/2015");
    EXPECT_EQ(primeira.dtlan, "10/03/2016");
    EXPECT_TRUE(primeira.leiSublinhada) << "budget law with a cancellation";
    EXPECT_FALSE(mapa.linhas[1].leiSublinhada) << "another law";

    EXPECT_TRUE(mapa.cabecalho.consolidado);
    EXPECT_EQ(mapa.cabecalho.nome, QString::fromUtf8("MUNICÍPIO DE VÁRZEA ALEGRE"));
    EXPECT_EQ(mapa.cabecalho.titulo,
              QString::fromUtf8("MAPA DEMONSTRATIVO DAS LEIS E DECRETOS REFERENTES AOS CRÉDITOS ADICIONAIS"));
    EXPECT_EQ(mapa.cabecalho.periodo, QString::fromUtf8("PERIODO: 01.01.2016  até  31.12.2016"));
}

TEST_F(Mapa, DecreeMovingTwoEntitiesPrintsOneLinePerEntityWithItsOwnSums)
{
    dm->SQL("INSERT INTO DESALD (ID, FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (50, 201, 15, '2016-03-10', 7000, 2)");

    EXPECT_EQ(Resumos(calcula("01.01.2016", "31.03.2016")),
              QStringList({"15/1: 20000.00|||20000.00||||", "15/2: 7000.00||||7000.00|||"}));
    // One entity: its lines only, its number as a parameter of every filter.
    EXPECT_EQ(Resumos(calcula("01.01.2016", "31.03.2016", Entidade("2"))),
              QStringList({"15/2: 7000.00||||7000.00|||"}));
    EXPECT_EQ(Resumos(calcula("01.01.2016", "31.12.2016", Entidade("01"))),
              QStringList({"15/1: 20000.00|||20000.00||||", "22/1: |50000.00|||50000.00|||-10000.00"}));
}

TEST_F(Mapa, DecreeOfThePeriodWhoseMovementsFallOutsideItPrintsEmptyAmounts)
{
    dm->SQL("INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (40, '2016-02-01', 1234, '2015-12-15')");
    dm->SQL("INSERT INTO DESALD (ID, FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (51, 101, 40, '2016-04-05', 1000, 2)");

    const MapaLeisDecretos mapa = calcula("01.01.2016", "31.03.2016");
    EXPECT_EQ(Resumos(mapa), QStringList({"40/1: |||||||", "15/1: 20000.00|||20000.00||||"}));
    EXPECT_FALSE(mapa.linhas[0].leiSublinhada);
    EXPECT_EQ(Totais(mapa), "20000.00|0.00|0.00|20000.00|0.00|0.00|0.00|0.00");
}

TEST_F(Mapa, DecreeTimedLaterOnTheLastDayIsPrintedWithItsMovements)
{
    dm->SQL("INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (41, '2016-03-31 15:30:00', 1301, '2016-06-01')");
    dm->SQL("INSERT INTO DESALD (ID, FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (52, 101, 41, '2016-03-31', 3000, 3)");
    dm->SQL("INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (42, '2016-04-01 00:00:00', 1301, '2016-06-01')");

    const QStringList resumos = Resumos(calcula("01.01.2016", "31.03.2016"));
    EXPECT_EQ(resumos, QStringList({"15/1: 20000.00|||20000.00||||", "41/1: 3000.00||||||3000.00|"}));
}

TEST_F(Mapa, LawNumberIsUnderlinedOnlyForTheBudgetLawWithCancellationExcessOrCreditOperation)
{
    struct Caso {
        const char* nome;
        std::vector<const char*> sql;
        bool sublinhada;  // decree 60's law number
    };
    const Caso casos[] = {
        {"excess revenue", {"INSERT INTO DESALD VALUES (60, 101, 60, '2016-05-02', 500, 2)"}, true},
        {"credit operation", {"INSERT INTO DESALD VALUES (60, 101, 60, '2016-05-02', 500, 4)"}, true},
        {"cancellation", {"INSERT INTO DESALD VALUES (60, 101, 60, '2016-05-02', -500, 1)"}, true},
        {"surplus only", {"INSERT INTO DESALD VALUES (60, 101, 60, '2016-05-02', 500, 3)"}, false},
        {"excess that nets to zero",
         {"INSERT INTO DESALD VALUES (60, 101, 60, '2016-05-02', 500, 2)",
          "INSERT INTO DESALD VALUES (61, 102, 60, '2016-05-02', -500, 2)"},
         false},
        {"another law",
         {"INSERT INTO DESALD VALUES (60, 101, 60, '2016-05-02', 500, 2)", "UPDATE CADDECRETO SET LEI = 1235 WHERE DECRETO = 60"},
         false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dm->SQL("DELETE FROM DESALD WHERE DECRETO = 60");
        dm->SQL("DELETE FROM CADDECRETO WHERE DECRETO = 60");
        dm->SQL("INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (60, '2016-05-02', 1234, '2015-12-15')");
        for (const char* sql : caso.sql) dm->SQL(sql);
        const MapaLeisDecretos mapa = calcula("01.05.2016", "31.05.2016");
        ASSERT_EQ(mapa.linhas.size(), 1u);
        EXPECT_EQ(mapa.linhas[0].leiSublinhada, caso.sublinhada);
    }
}

TEST_F(Mapa, EspecialFollowsCreditoEvenWhenNothingPrints)
{
    dm->SQL("UPDATE DESDIS SET ESPECIAL = 'S' WHERE FICHA = 106");  // CREDITO NULL

    EXPECT_TRUE(calcula("01.01.2016", "29.02.2016").linhas.empty());

    EXPECT_EQ(especial(105), "S") << "CREDITO 'ES'";
    EXPECT_EQ(especial(104), "N") << "CREDITO 'OR' and ESPECIAL ''";
    EXPECT_EQ(especial(106), std::nullopt) << "no CREDITO";
}

TEST_F(Mapa, EspecialUpdatesAreAllOrNoneWhenOneFails)
{
    // The third update (ESPECIAL to 'N' where it was NULL, line 104) fails.
    ExecutaSqlTeste(bancos.host, "CREATE EXCEPTION ESPECIAL_RECUSADO 'ESPECIAL recusado';\n"
                                 "SET TERM ^ ;\n"
                                 "CREATE TRIGGER DESDIS_RECUSA FOR DESDIS BEFORE UPDATE AS BEGIN "
                                 "IF (NEW.ESPECIAL = 'N' AND OLD.ESPECIAL IS NULL) THEN EXCEPTION ESPECIAL_RECUSADO; "
                                 "END^\nSET TERM ; ^\nCOMMIT;");

    EXPECT_THROW(calcula("01.01.2016", "31.12.2016"), fb::ErroFirebird);

    // The first two updates (104 to NULL, 105 to 'S') ran before the third failed: undone with it.
    EXPECT_EQ(especial(105), std::nullopt);
    EXPECT_EQ(especial(104), " ");  // CHAR(1) keeps its blank
}

TEST_F(Mapa, OneEntityWithoutANumberIsRefusedBeforeAnythingChanges)
{
    try {
        calcula("01.01.2016", "31.12.2016", Entidade(""));
        FAIL() << "refusal expected";
    } catch (const relatorio::RelatorioRecusado& recusa) {
        EXPECT_EQ(recusa.caixa(), (CaixaMensagem{QString::fromUtf8("Atenção"), "Empresa deve ser informada!", Icone::Nenhum}));
    }
    EXPECT_EQ(especial(105), std::nullopt);

    // Pasted text never reaches a statement.
    EXPECT_THROW(calcula("01.01.2016", "31.12.2016", Entidade("1' OR '1'='1")), ErroConversao);
    EXPECT_EQ(especial(105), std::nullopt);

    // The consolidated choice ignores whatever the number field holds.
    EXPECT_EQ(calcula("01.01.2016", "31.12.2016", {0, "abc"}).linhas.size(), 2u);
}

// A number without a row would print no line under the consolidated body's
// heading, as if the entity had nothing: refused before anything changes.
TEST_F(Mapa, EntityNumberWithoutARowIsRefusedBeforeAnythingChanges)
{
    try {
        calcula("01.01.2016", "31.12.2016", Entidade("99"));
        FAIL() << "refusal expected";
    } catch (const relatorio::EntidadeNaoCadastrada& recusa) {
        EXPECT_EQ(recusa.numero(), 99);
        EXPECT_EQ(recusa.caixa(), (CaixaMensagem{QString::fromUtf8("Atenção"),
                                                 QString::fromUtf8("Entidade 99 não cadastrada!"), Icone::Aviso}));
    }
    EXPECT_EQ(especial(105), std::nullopt);
}

TEST_F(Mapa, HeadingOfAnEntityWithItsOwnDataAndTheLogo)
{
    const QByteArray logo("\x89PNG\r\n\x1a\n\x00\xff", 10);
    dm->SQL("UPDATE LOGO SET LOGO = ?", {QString::fromLatin1(logo)});

    const MapaLeisDecretos mapa = calcula("01.01.2016", "31.12.2016", Entidade("2"));
    EXPECT_EQ(mapa.cabecalho.nome, QString::fromUtf8("CÂMARA MUNICIPAL DE VÁRZEA ALEGRE"));
    EXPECT_EQ(mapa.cabecalho.endereco, "Rua das Flores, 12 - Centro");
    EXPECT_EQ(mapa.cabecalho.cnpj, "12.345.679/0001-34");
    EXPECT_EQ(mapa.cabecalho.logo, logo);
    EXPECT_TRUE(calcula("01.01.2016", "31.12.2016").cabecalho.consolidado);
}

}  // namespace
}  // namespace qarpa::teste
