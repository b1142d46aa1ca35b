// The transfers report on fixture databases. The seed's city hall (entity 1,
// type 1, the default entity) pays the chamber (type 2) 25,000.00 in
// January, February, March and May, and the water service (type 7)
// 12,000.00 in February and March, on line 103 (classification 3237).
#include "../RelatorioTeste.h"

#include "reports/calculo/RelatorioRecusado.h"
#include "reports/calculo/Repasses.h"

#include <QStringList>

namespace qarpa::teste {
namespace {

using relatorio::CalculaRepasses;
using relatorio::EscolhaEntidade;
using relatorio::LinhaRepasse;
using relatorio::Repasses;

// "Mes orgao: CM|FME|FUNDEB|FMS|FMAS|IPM|SAAE|OUTROS"
QStringList Resumos(const Repasses& repasses)
{
    QStringList resumos;
    for (const LinhaRepasse& linha : repasses.linhas) {
        QStringList valores;
        for (const Decimal& valor : linha.valores) valores << valor.Formata(2);
        resumos << linha.mes + " " + linha.orgao + ": " + valores.join('|');
    }
    return resumos;
}

class Repasse : public RelatorioTeste {
protected:
    Repasses calcula(const char* dt1, const char* dt2, const EscolhaEntidade& escolha = {})
    {
        return CalculaRepasses(*dm, dt1, dt2, escolha);
    }
};

const QStringList PrimeiroTrimestre = {
    "Jan 1101-PREFEITURA MUNICIPAL DE VÁRZEA ALEGRE: 25000.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00",
    "Fev 1101-PREFEITURA MUNICIPAL DE VÁRZEA ALEGRE: 25000.00|0.00|0.00|0.00|0.00|0.00|12000.00|0.00",
    "Mar 1101-PREFEITURA MUNICIPAL DE VÁRZEA ALEGRE: 25000.00|0.00|0.00|0.00|0.00|0.00|12000.00|0.00",
};

TEST_F(Repasse, FirstQuarterGivesOneLinePerMonthInOrderWithItsOwnSums)
{
    const Repasses repasses = calcula("01.01.2016", "31.03.2016");

    EXPECT_EQ(Resumos(repasses), PrimeiroTrimestre);
    QStringList totais;
    for (const Decimal& total : repasses.totais) totais << total.Formata(2);
    EXPECT_EQ(totais.join('|'), "75000.00|0.00|0.00|0.00|0.00|0.00|24000.00|0.00");
    EXPECT_TRUE(repasses.cabecalho.consolidado);
    EXPECT_EQ(repasses.cabecalho.titulo,
              QString::fromUtf8("DEMONSTRATIVO DAS TRANSFERÊNCIAS FINANCEIRAS REPASSADAS PELA PREFEITURA"));
    EXPECT_EQ(repasses.cabecalho.periodo, QString::fromUtf8("PERIODO: 01.01.2016  até  31.03.2016"));
}

TEST_F(Repasse, EachReceiverTypeFallsInItsColumnAndOnlyPaymentsOfTypeOneOnTransferLinesCount)
{
    // Receivers 20 to 29 of types 3, 4, 5, 6, 10, 8, 9, 11, 1 and none, each
    // paid a distinct amount in April; 30 is paid by the chamber instead.
    struct Recebedor {
        int entidade;
        const char* tipo;
        int valor;
        int pagador;
        int ficha;
    };
    const Recebedor recebedores[] = {
        {20, "3", 1, 1, 103},     {21, "4", 2, 1, 103},      {22, "5", 4, 1, 103},   {23, "6", 8, 1, 103},
        {24, "10", 16, 1, 103},   {25, "8", 32, 1, 103},     {26, "9", 64, 1, 103},  {27, "11", 128, 1, 103},
        {28, "1", 256, 1, 103},   {29, "NULL", 512, 1, 103}, {30, "8", 1024, 2, 103},
        {31, "8", 2048, 1, 101},  // a line outside 3237
    };
    for (const Recebedor& r : recebedores) {
        dm->SQL(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO_TCE) VALUES (%1, 'RECEBEDOR %1', %2)")
                    .arg(r.entidade)
                    .arg(r.tipo));
        dm->SQL(QStringLiteral("INSERT INTO TRANSFENTIDADE VALUES (%1, %2, %1, NULL)").arg(r.entidade).arg(r.pagador));
        dm->SQL(QStringLiteral("INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, VADEM, TRANSFENTIDADE) VALUES (%1, %2, %3, %4, %5)")
                    .arg(5000 + r.entidade)
                    .arg(r.pagador)
                    .arg(r.ficha)
                    .arg(r.valor)
                    .arg(r.entidade));
        dm->SQL(QStringLiteral("INSERT INTO DESPAG (PKPAG, PKEMP, DTPAG, VAPAG) VALUES (%1, %1, '2016-04-18', %2.25)")
                    .arg(5000 + r.entidade)
                    .arg(r.valor));
    }

    EXPECT_EQ(Resumos(calcula("01.04.2016", "30.04.2016")),
              QStringList({"Abr 1101-PREFEITURA MUNICIPAL DE VÁRZEA ALEGRE: 0.00|2.25|8.25|1.25|4.25|16.25|0.00|224.75"}));
}

TEST_F(Repasse, DefaultEntityOfAnotherTypeOnlyChangesTheLabel)
{
    dm->SQL("UPDATE CADCLI SET EMPRESA = 3");  // the water service, type 7
    QStringList esperado = PrimeiroTrimestre;
    esperado.replaceInStrings(QString::fromUtf8("1101-PREFEITURA MUNICIPAL DE VÁRZEA ALEGRE"),
                              QString::fromUtf8("1103-SERVIÇO AUTÔNOMO DE ÁGUA E ESGOTO"));
    EXPECT_EQ(Resumos(calcula("01.01.2016", "31.03.2016")), esperado);

    dm->SQL("UPDATE CADCLI SET EMPRESA = 99");  // no such entity: no label
    esperado = PrimeiroTrimestre;
    esperado.replaceInStrings(QString::fromUtf8("1101-PREFEITURA MUNICIPAL DE VÁRZEA ALEGRE"), "");
    EXPECT_EQ(Resumos(calcula("01.01.2016", "31.03.2016")), esperado);
}

TEST_F(Repasse, FirstMonthAfterTheLastGivesNoLine)
{
    EXPECT_TRUE(calcula("01.04.2016", "31.03.2016").linhas.empty());
    EXPECT_EQ(Resumos(calcula("01.12.2016", "31.12.2016")),
              QStringList({"Dez 1101-PREFEITURA MUNICIPAL DE VÁRZEA ALEGRE: 0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00"}));
}

TEST_F(Repasse, EntityChoiceOnlyDecidesTheHeading)
{
    const Repasses camara = calcula("01.01.2016", "31.03.2016", {1, "2"});
    EXPECT_EQ(Resumos(camara), PrimeiroTrimestre);
    EXPECT_FALSE(camara.cabecalho.consolidado);
    EXPECT_EQ(camara.cabecalho.nome, QString::fromUtf8("CÂMARA MUNICIPAL DE VÁRZEA ALEGRE"));

    try {
        calcula("01.01.2016", "31.03.2016", {1, ""});
        FAIL() << "refusal expected";
    } catch (const relatorio::RelatorioRecusado& recusa) {
        EXPECT_EQ(recusa.caixa().texto, "Empresa deve ser informada!");
    }
    EXPECT_THROW(calcula("01.01.2016", "31.03.2016", {1, "7"}), relatorio::EntidadeNaoCadastrada);
}

}  // namespace
}  // namespace qarpa::teste
