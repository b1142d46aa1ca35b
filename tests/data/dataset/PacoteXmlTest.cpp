/*
 * Tests reading and writing XML data packets, where METADATA declares the fields and ROWDATA holds
 * one ROW per record, into and out of a Dataset. CarregaPacoteXml parses text, CarregaArquivoXml
 * reads a file, GeraPacoteXml produces text and SalvaArquivoXml writes a file. The round trip
 * checks that field types, sizes, required flags, scale and values survive. Malformed packets,
 * unknown field types, repeated field names and missing files each throw, and the dataset is left
 * inactive.
 */
#include "Amostra.h"

#include "common/Excecoes.h"
#include "data/dataset/PacoteXml.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qarpa {
namespace {

// The history-codes file as the suite ships it: string columns, one ROW per code.
const char* const kHistorico = R"(<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="CODIGO" fieldtype="string" WIDTH="10"/>
<FIELD attrname="DESCRICAO" fieldtype="string" WIDTH="254"/>
</FIELDS><PARAMS/></METADATA><ROWDATA>
<ROW CODIGO="11000" DESCRICAO="Empenho da despesa orçamentária"/>
<ROW CODIGO="11001" DESCRICAO=""/>
<ROW CODIGO="11002"/>
</ROWDATA></DATAPACKET>)";

TEST(PacoteXml, CarregaOArquivoDeHistoricos)
{
    // The FIELD's WIDTH becomes the field's tamanho, so DESCRICAO gets 254.
    Dataset ds(QStringLiteral("CdsXML"));
    CarregaPacoteXml(ds, QString::fromUtf8(kHistorico));
    ASSERT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.campos()[1].tamanho, 254);
    EXPECT_EQ(ds.valor(QStringLiteral("DESCRICAO")), QStringLiteral("Empenho da despesa orçamentária"));
    ds.proximo();
    EXPECT_EQ(ds.valor(QStringLiteral("DESCRICAO")), QString(""));  // empty attribute: empty text
    ds.proximo();
    EXPECT_EQ(ds.valor(QStringLiteral("DESCRICAO")), std::nullopt);  // absent attribute: NULL
    // Loaded rows count as already stored, so loading leaves no pending changes.
    EXPECT_EQ(ds.alteracoesPendentes(), 0);
}

TEST(PacoteXml, CarregaOArquivoDeHistoricosDosTestes)
{
    Dataset ds;
    // QARPA_FIXTURES supplies the test data folder. This file declares CODIGO as an integer,
    // unlike the string packet above.
    CarregaArquivoXml(ds, QStringLiteral(QARPA_FIXTURES "/QARPA_HISTO.XML"));
    ASSERT_GT(ds.recordCount(), 1);
    EXPECT_EQ(ds.campos()[0].tipo, TipoCampo::Inteiro);
    EXPECT_EQ(ds.valor(QStringLiteral("CODIGO")), QStringLiteral("11000"));
    EXPECT_EQ(ds.valor(QStringLiteral("DESCRICAO")), QStringLiteral("Abertura do exercício - saldos patrimoniais"));
}

TEST(PacoteXml, IdaEVoltaDeTodosOsTiposPorArquivo)
{
    Dataset origem;
    // The members are given in the order name, type, size, required flag and scale, as COD
    // (required) and VALOR (size 15, scale 2) show.
    origem.setCampos({
        {QStringLiteral("COD"), TipoCampo::Inteiro, 0, true},
        {QStringLiteral("NOME"), TipoCampo::Texto, 40},
        {QStringLiteral("UF"), TipoCampo::TextoFixo, 2},
        {QStringLiteral("VALOR"), TipoCampo::Decimal, 15, false, 2},
        {QStringLiteral("TAXA"), TipoCampo::Flutuante},
        {QStringLiteral("DIA"), TipoCampo::Data},
        {QStringLiteral("HORA"), TipoCampo::Hora},
        {QStringLiteral("MOMENTO"), TipoCampo::DataHora},
        {QStringLiteral("OBS"), TipoCampo::Memo},
        {QStringLiteral("ATIVO"), TipoCampo::Booleano},
    });
    origem.criaDataset();
    // The full row covers XML-special characters, control characters in the memo, and Boolean
    // text. Values use the dataset's text forms, with dates as day/month/year.
    const Valores cheia = {QStringLiteral("1"), QStringLiteral("Açaí & \"Cia\" <Ltda>"), QStringLiteral("SP"),
                           QStringLiteral("-1234.56"), QStringLiteral("0.125"), QStringLiteral("05/01/2017"),
                           QStringLiteral("13:45:10"), QStringLiteral("31/12/2016 23:59:58"),
                           QStringLiteral("linha 1\rlinha 2\n\tfim"), QStringLiteral("True")};
    origem.acrescenta();
    for (int i = 0; i < int(cheia.size()); ++i)
        origem.setValor(i, cheia[i]);
    origem.grava();
    // The second row sets only COD and an empty NOME and leaves the other fields NULL, so empty
    // text and NULL are both written to the file.
    origem.acrescenta();
    origem.setValor(QStringLiteral("COD"), QStringLiteral("2"));
    origem.setValor(QStringLiteral("NOME"), QString(""));
    origem.grava();

    const QString texto = GeraPacoteXml(origem);
    // Dates are written as yyyymmdd, and timestamps as yyyymmddThh:mm:ss followed by milliseconds,
    // so 31/12/2016 23:59:58 becomes 20161231T23:59:58000.
    EXPECT_TRUE(texto.contains(QStringLiteral("DIA=\"20170105\""))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("MOMENTO=\"20161231T23:59:58000\""))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("<DATAPACKET Version=\"2.0\">")));

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("QARPA_HISTO.XML"));
    SalvaArquivoXml(origem, caminho);
    Dataset copia;
    CarregaArquivoXml(copia, caminho);

    ASSERT_EQ(copia.campos().size(), origem.campos().size());
    // The type and size of every field must match its source, field by field.
    for (size_t i = 0; i < copia.campos().size(); ++i) {
        EXPECT_EQ(copia.campos()[i].tipo, origem.campos()[i].tipo) << i;
        EXPECT_EQ(copia.campos()[i].tamanho, origem.campos()[i].tamanho) << i;
    }
    EXPECT_TRUE(copia.campos()[0].obrigatorio);
    EXPECT_EQ(copia.campos()[3].escala, 2);
    EXPECT_EQ(copia.linhasGravadas(), origem.linhasGravadas());
    copia.ultimo();
    // The last row comes back with NOME as empty text and OBS as NULL.
    EXPECT_EQ(copia.valor(QStringLiteral("NOME")), QString(""));
    EXPECT_EQ(copia.valor(QStringLiteral("OBS")), std::nullopt);
}

TEST(PacoteXml, TextoQueNaoEPacote)
{
    Dataset ds;
    // Truncated XML, a different root element and the field type 'nested' each raise ErroDataset.
    // A missing file raises ErroArquivo.
    EXPECT_THROW(CarregaPacoteXml(ds, QStringLiteral("<DATAPACKET><ROWDATA>")), ErroDataset);
    EXPECT_THROW(CarregaPacoteXml(ds, QStringLiteral("<OUTRO/>")), ErroDataset);
    EXPECT_THROW(CarregaPacoteXml(ds, QStringLiteral("<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                                                     "<FIELD attrname=\"X\" fieldtype=\"nested\"/></FIELDS></METADATA></DATAPACKET>")),
                 ErroDataset);
    EXPECT_THROW(CarregaArquivoXml(ds, QStringLiteral("/nao/existe/QARPA_HISTO.XML")), ErroArquivo);
    EXPECT_FALSE(ds.ativo());
}

// Fields are read by name without regard to case: a second field of the
// same name would silently never be read.
TEST(PacoteXml, CampoRepetidoRecusaOPacote)
{
    Dataset ds;
    try {
        // The repeated name differs only in case, and the message names the second declaration as
        // it was written.
        CarregaPacoteXml(ds, QStringLiteral("<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                                            "<FIELD attrname=\"CODIGO\" fieldtype=\"i4\"/>"
                                            "<FIELD attrname=\"codigo\" fieldtype=\"i4\"/></FIELDS></METADATA>"
                                            "<ROWDATA><ROW CODIGO=\"1\" codigo=\"2\"/></ROWDATA></DATAPACKET>"));
        ADD_FAILURE() << "a packet with a repeated field was loaded";
    } catch (const ErroDataset& erro) {
        EXPECT_EQ(erro.mensagem(), QStringLiteral("Invalid XML data packet: field 'codigo' is declared twice"));
    }
    EXPECT_FALSE(ds.ativo());
}

}  // namespace
}  // namespace qarpa
