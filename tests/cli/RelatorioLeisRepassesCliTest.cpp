// "qarpa-cli relatorio --anexo leis|repasses" on fixture databases: the PDF
// read back with pdftotext, one entity or the consolidated body, the refusal
// of an entity without a number or not registered and database failures,
// all without a file.
#include "../common/ImprimeQString.h"
#include "ExecutaCli.h"
#include "fixtures/BancosTeste.h"
#include "fixtures/ExecutaSqlTeste.h"

#include <QFile>
#include <QTemporaryDir>

namespace qarpa {
namespace {

class RelatorioLeisRepassesCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(raiz.isValid());
        bancos = CriaBancosTeste(raiz.filePath("bancos"));
        pdf = raiz.filePath("relatorio.pdf");
    }

    Execucao relatorio(const char* anexo, const char* de, const char* ate, QStringList extras = {})
    {
        return ExecutaCli(QStringList{"relatorio", "--config", bancos.pasta, "--anexo", anexo, "--de", de, "--ate", ate,
                                      "--saida", pdf} +
                          extras);
    }

    // The PDF's text with runs of blanks made one.
    QString texto()
    {
        QProcess processo;
        processo.start("pdftotext", {"-layout", pdf, "-"});
        EXPECT_TRUE(processo.waitForFinished(30000));
        return QString::fromUtf8(processo.readAllStandardOutput()).simplified();
    }

    QTemporaryDir raiz;
    BancosTeste bancos;
    QString pdf;
};

TEST_F(RelatorioLeisRepassesCli, BothReportsOfTheConsolidatedBodyAndOfOneEntity)
{
    struct Caso {
        const char* anexo;
        QStringList extras;
        std::vector<const char*> esperados;
    };
    const Caso casos[] = {
        {"leis", {}, {"MAPA DEMONSTRATIVO DAS LEIS E DECRETOS REFERENTES AOS CRÉDITOS ADICIONAIS", "CONSOLIDADO",
                      "MUNICÍPIO DE VÁRZEA ALEGRE", "Página 1 de 1", "1101 1234 15/12/2015 15 10/03/2016 20.000,00",
                      "TOTAIS 20.000,00 50.000,00 0,00 20.000,00 50.000,00 0,00 0,00 -10.000,00"}},
        {"repasses", {}, {"DEMONSTRATIVO DAS TRANSFERÊNCIAS FINANCEIRAS REPASSADAS PELA PREFEITURA", "CONSOLIDADO",
                          "Jan 1101-PREFEITURA MUNI 25.000,00", "Mar 1101-PREFEITURA MUNI 25.000,00",
                          "TOTAIS 75.000,00 0,00 0,00 0,00 0,00 0,00 24.000,00 0,00"}},
        {"repasses", {"--entidade", "2"}, {"CÂMARA MUNICIPAL DE VÁRZEA ALEGRE", "TOTAIS 75.000,00"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.anexo + caso.extras.join(' ').toStdString());
        const Execucao execucao = relatorio(caso.anexo, "01", caso.anexo == std::string("leis") ? "12" : "03", caso.extras);
        EXPECT_EQ(execucao.codigo, 0) << execucao.saida.toStdString();
        EXPECT_TRUE(execucao.saida.contains(QString::fromUtf8("(1 página(s))")));
        const QString lido = texto();
        for (const char* esperado : caso.esperados)
            EXPECT_TRUE(lido.contains(QString::fromUtf8(esperado))) << esperado << "\n" << lido.toStdString();
        EXPECT_EQ(lido.contains("CONSOLIDADO"), caso.extras.isEmpty());
        QFile::remove(pdf);
    }
}

TEST_F(RelatorioLeisRepassesCli, BothReportsAsSpreadsheets)
{
    for (const auto& [anexo, ate, linha] :
         {std::tuple{"leis", "12", "\r\nTotal;;;;;;20000,00;50000,00;0,00;20000,00;50000,00;0,00;0,00;-10000,00\r\n"},
          std::tuple{"repasses", "03", "\r\nM\xC3\xAAs;Mar;1101-PREFEITURA MUNICIPAL DE V\xC3\x81RZEA ALEGRE;25000,00;"}}) {
        SCOPED_TRACE(anexo);
        const QString csv = raiz.filePath("relatorio.csv");
        const Execucao execucao = ExecutaCli({"relatorio", "--config", bancos.pasta, "--anexo", anexo, "--de", "01", "--ate",
                                              ate, "--saida", csv});
        EXPECT_EQ(execucao.codigo, 0) << execucao.saida.toStdString();
        QFile arquivo(csv);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const QByteArray bytes = arquivo.readAll();
        EXPECT_TRUE(bytes.contains(linha)) << bytes.toStdString();
        EXPECT_TRUE(bytes.contains("\r\nEntidade;MUNIC\xC3\x8DPIO DE V\xC3\x81RZEA ALEGRE;CONSOLIDADO\r\n"));
    }
}

TEST_F(RelatorioLeisRepassesCli, NoLinesGiveTheNoDataPage)
{
    // A first month after the last; an entity without decrees that shows the
    // consolidated body's heading.
    for (const auto& [anexo, de, extras] : {std::tuple{"repasses", "04", QStringList{}},
                                            std::tuple{"leis", "01", QStringList{"--entidade", "3"}}}) {
        const Execucao execucao = relatorio(anexo, de, "03", extras);
        EXPECT_EQ(execucao.codigo, 0) << execucao.saida.toStdString();
        const QString lido = texto();
        EXPECT_TRUE(lido.contains("Nenhum registro encontrado")) << lido.toStdString();
        EXPECT_TRUE(lido.contains(QString::fromUtf8("MUNICÍPIO DE VÁRZEA ALEGRE")));
        EXPECT_FALSE(lido.contains("TOTAIS"));
    }
}

TEST_F(RelatorioLeisRepassesCli, RefusedOrFailedRunsLeaveNoFile)
{
    for (const char* anexo : {"leis", "repasses"}) {
        SCOPED_TRACE(anexo);
        const Execucao semNumero = relatorio(anexo, "01", "03", {"--entidade", ""});
        EXPECT_EQ(semNumero.codigo, 2);
        EXPECT_TRUE(semNumero.saida.contains("Empresa deve ser informada!")) << semNumero.saida.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
        // An entity that is not registered would print nothing under the
        // consolidated body's name: refused as "exportar" refuses it.
        const Execucao naoCadastrada = relatorio(anexo, "01", "03", {"--entidade", "7"});
        EXPECT_EQ(naoCadastrada.codigo, 64);
        EXPECT_EQ(naoCadastrada.erros, QString::fromUtf8("qarpa-cli: entidade 7 não cadastrada\n"));
        EXPECT_EQ(naoCadastrada.saida, QString());
        EXPECT_FALSE(QFile::exists(pdf));
    }
    ExecutaSqlTeste(bancos.host, "DROP VIEW VIEWVAPAG; DROP TABLE PARAMORC; COMMIT;");
    // The application-wide handler explains the error.
    for (const auto& [anexo, tabela] : {std::pair{"leis", "PARAMORC"}, std::pair{"repasses", "VIEWVAPAG"}}) {
        SCOPED_TRACE(anexo);
        const Execucao falha = relatorio(anexo, "01", "03");
        EXPECT_EQ(falha.codigo, 3);
        EXPECT_TRUE(falha.saida.contains(QString::fromUtf8("ERRO DE ESTRUTURA: A Tabela \"%1\" não foi encontrada").arg(tabela)))
            << falha.saida.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

}  // namespace
}  // namespace qarpa
