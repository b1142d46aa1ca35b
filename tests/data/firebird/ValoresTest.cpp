// Values travel as text faithful to the column, both ways.
#include "BancoTeste.h"

#include "common/Excecoes.h"
#include "data/firebird/Transacao.h"

#include <thread>

namespace qarpa::fb::teste {
namespace {

class ValoresTest : public TesteFirebird {
protected:
    // Stops when the base setup skipped or failed. Otherwise T gets one column per kind of value,
    // and each test fills rows by ID.
    void SetUp() override {
        TesteFirebird::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        banco->executa({QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), "
                                       "CODIGO CHAR(9), VALOR NUMERIC(18,2), DATA DATE, MOMENTO TIMESTAMP, "
                                       "HORA TIME, REAL_ DOUBLE PRECISION, TEXTO BLOB SUB_TYPE TEXT, "
                                       "BINARIO BLOB SUB_TYPE 0, FLAG BOOLEAN)")});
    }

    // Inserts row ID with one column set by a parameter; the others stay NULL.
    void insere(int id, const QString& coluna, const Valor& valor) {
        // The column name is spliced into the SQL text, while the ID and the value go as
        // parameters. The commit is needed because le reads through consultaUm in a separate read
        // transaction.
        Transacao transacao(banco->conexao(), ModoTransacao::Escrita);
        Comando(transacao, QStringLiteral("INSERT INTO T (ID, %1) VALUES (?, ?)").arg(coluna))
            .executa({QString::number(id), valor});
        transacao.commit();
    }

    // Because coluna is spliced as text, it may also be an expression such as OCTET_LENGTH(NOME)
    // or a CASE.
    Valor le(int id, const QString& coluna) {
        return consultaUm(banco->conexao(), QStringLiteral("SELECT %1 FROM T WHERE ID = ?").arg(coluna),
                          {QString::number(id)});
    }
};

// entrada is the parameter text sent and lido the text expected back from the same column.
struct CasoIdaEVolta {
    const char* coluna;
    const char* entrada;
    const char* lido;
};

TEST_P(ValoresTest, TextoDoParametroVoltaFielAColuna) {
    const CasoIdaEVolta casos[] = {
        {"NOME", "AÇÃO É º ª € ü", "AÇÃO É º ª € ü"},
        {"NOME", "", ""},
        {"NOME", "a日b", "a?b"},                    // no WIN1252 byte for it
        {"CODIGO", "ABC", "ABC      "},            // CHAR keeps its trailing blanks
        {"VALOR", "1234567890123456.78", "1234567890123456.78"},
        {"VALOR", "-0,5", "-0.50"},                  // decimal comma
        {"VALOR", "7", "7.00"},
        {"DATA", "01/05/2017", "01/05/2017"},        // day first, never January 5
        {"DATA", "1/2/2016", "01/02/2016"},
        {"MOMENTO", "31/12/2016 23:59:58", "31/12/2016 23:59:58"},
        {"MOMENTO", "05/01/2017", "05/01/2017 00:00:00"},
        {"HORA", "08:30:05", "08:30:05"},
        {"REAL_", "2,5", "2.5"},
        {"FLAG", "true", "True"},
        {"TEXTO", "Observação longa", "Observação longa"},
    };
    // Each case gets its own row, IDs 1 to 15, so no insert meets a duplicate key.
    int id = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.coluna) + " <- " + caso.entrada);
        // The literals are UTF-8 in the source, while the column names are plain ASCII.
        insere(++id, QString::fromLatin1(caso.coluna), QString::fromUtf8(caso.entrada));
        EXPECT_EQ(le(id, QString::fromLatin1(caso.coluna)), Valor(QString::fromUtf8(caso.lido)));
    }
}

TEST_P(ValoresTest, TextoGuardadoEmWin1252) {
    insere(1, QStringLiteral("NOME"), QStringLiteral("ÇÃÉº"));
    // One byte per character: the database holds WIN1252, not UTF-8.
    EXPECT_EQ(le(1, QStringLiteral("OCTET_LENGTH(NOME)")), Valor(QStringLiteral("4")));
    // Literals inside the statement text cross the same boundary.
    EXPECT_EQ(le(1, QStringLiteral("CASE WHEN NOME = 'ÇÃÉº' THEN 'Sim' END")), Valor(QStringLiteral("Sim")));
}

TEST_P(ValoresTest, NumericoExatoNoBanco) {
    insere(1, QStringLiteral("VALOR"), QStringLiteral("1234567890123456.78"));
    // Compared inside the database against an exact literal, so the stored value must match all 18
    // digits.
    EXPECT_EQ(le(1, QStringLiteral("CASE WHEN VALOR = 1234567890123456.78 THEN 1 ELSE 0 END")),
              Valor(QStringLiteral("1")));
    // The smallest signed 64-bit integer at scale 3. Reading it back checks that every digit and
    // the sign survive the conversion to text.
    EXPECT_EQ(consultaUm(banco->conexao(), QStringLiteral("SELECT CAST(-9223372036854775.808 AS NUMERIC(18,3)) "
                                                          "FROM RDB$DATABASE")),
              Valor(QStringLiteral("-9223372036854775.808")));
}

TEST_P(ValoresTest, DataDigitadaEhDiaMesAno) {
    insere(1, QStringLiteral("DATA"), QStringLiteral("01/05/2017"));
    // Month 5 shows that 01/05/2017 was read day first.
    EXPECT_EQ(le(1, QStringLiteral("EXTRACT(MONTH FROM DATA)")), Valor(QStringLiteral("5")));
    // A parameter in a WHERE clause goes through the same day-first conversion: it finds the one
    // row.
    EXPECT_EQ(consultaUm(banco->conexao(), QStringLiteral("SELECT COUNT(*) FROM T WHERE DATA = ?"),
                         {QStringLiteral("01/05/2017")}),
              Valor(QStringLiteral("1")));
    // An impossible day raises ErroConversao, and no row 2 is written.
    EXPECT_THROW(insere(2, QStringLiteral("DATA"), QStringLiteral("31/02/2017")), ErroConversao);
}

TEST_P(ValoresTest, NuloDistintoDeVazio) {
    insere(1, QStringLiteral("NOME"), QString());  // empty text, not NULL
    insere(2, QStringLiteral("NOME"), std::nullopt);
    insere(3, QStringLiteral("VALOR"), std::nullopt);
    EXPECT_EQ(le(1, QStringLiteral("NOME")), Valor(QString()));
    EXPECT_EQ(le(2, QStringLiteral("NOME")), std::nullopt);
    EXPECT_EQ(le(3, QStringLiteral("VALOR")), std::nullopt);
    // Row 2 never set DATA, so it reads NULL like the other unset columns.
    EXPECT_EQ(le(2, QStringLiteral("DATA")), std::nullopt);
    // Row 2 (explicit NULL) and row 3 (only VALOR set) have a NULL NOME. Row 1 holds empty text
    // and is not counted, giving 2.
    EXPECT_EQ(consultaUm(banco->conexao(), QStringLiteral("SELECT COUNT(*) FROM T WHERE NOME IS NULL")),
              Valor(QStringLiteral("2")));
}

TEST_P(ValoresTest, BlobsGrandesNosDoisSentidos) {
    QString texto;
    // Each piece embeds the current length, so the text is not a short repeated pattern. It ends
    // just past 100000 characters and includes non-ASCII characters.
    while (texto.size() < 100000)
        texto += QStringLiteral("Ação nº %1; ").arg(texto.size());
    QString binario;
    // One QChar for each code 0 to 255; the OCTET_LENGTH check of 256 shows each becomes one byte.
    for (int i = 0; i < 256; ++i)
        binario += QChar(i);
    insere(1, QStringLiteral("TEXTO"), texto);
    insere(2, QStringLiteral("BINARIO"), binario);
    EXPECT_EQ(le(1, QStringLiteral("TEXTO")), Valor(texto));
    EXPECT_EQ(le(2, QStringLiteral("BINARIO")), Valor(binario));
    EXPECT_EQ(le(2, QStringLiteral("OCTET_LENGTH(BINARIO)")), Valor(QStringLiteral("256")));
}

// Rows fetched into copies and made values later, on another thread, while
// the cursor has moved on: the same values as the current row gives, NULLs
// and blobs (read at the fetch) included.
TEST_P(ValoresTest, LinhasBrutasLidasDepoisEmOutraThread) {
    {
        Transacao transacao(banco->conexao(), ModoTransacao::Escrita);
        // All eleven columns are set in one row: a leap day, a decimal comma and a 5003-character
        // text blob.
        Comando(transacao, QStringLiteral("INSERT INTO T (ID, NOME, CODIGO, VALOR, DATA, MOMENTO, HORA, REAL_, TEXTO, "
                                          "BINARIO, FLAG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
            .executa({QStringLiteral("1"), QStringLiteral("Ação"), QStringLiteral("ABC"), QStringLiteral("-12,34"),
                      QStringLiteral("29/02/2016"), QStringLiteral("31/12/2016 23:59:58"), QStringLiteral("08:30:05"),
                      QStringLiteral("2,5"), QString(5000, QLatin1Char('x')) + QStringLiteral("ção"),
                      QString(QChar(0)) + QChar(255), QStringLiteral("true")});
        transacao.commit();
    }
    insere(2, QStringLiteral("NOME"), std::nullopt);
    insere(3, QStringLiteral("TEXTO"), QStringLiteral("outro"));
    const QString sql = QStringLiteral("SELECT * FROM T ORDER BY ID");
    Transacao transacao(banco->conexao(), ModoTransacao::Leitura);

    // Reads every row through the current-row valor() as the reference for the copied rows.
    Comando direto(transacao, sql);
    direto.executa();
    std::vector<std::vector<Valor>> esperadas;
    while (direto.proxima()) {
        esperadas.emplace_back();
        for (int i = 0; i < static_cast<int>(direto.colunas().size()); ++i) esperadas.back().push_back(direto.valor(i));
    }

    Comando bruto(transacao, sql);
    bruto.executa();
    // One slot more than the rows, for the fetch past the end that must return false.
    std::vector<LinhaBruta> copias(esperadas.size() + 1);
    for (std::size_t i = 0; i < esperadas.size(); ++i) ASSERT_TRUE(bruto.proxima(copias[i]));
    EXPECT_FALSE(bruto.proxima(copias.back()));
    // After proxima(copia) the current row is gone, so valor(i) throws.
    EXPECT_THROW(bruto.valor(0), Erro) << "the row went to the copy";
    copias.pop_back();
    std::vector<std::vector<Valor>> lidas;
    // The cursor is already exhausted when the copies are turned into values on another thread;
    // join() finishes that thread before lidas is compared.
    std::thread([&] {
        for (const LinhaBruta& copia : copias) {
            lidas.emplace_back();
            for (int i = 0; i < static_cast<int>(bruto.colunas().size()); ++i) lidas.back().push_back(bruto.valor(copia, i));
        }
    }).join();
    EXPECT_EQ(lidas, esperadas);
    // Three rows: row 1 fully set, row 2 with NOME NULL, row 3 with only TEXTO.
    ASSERT_EQ(esperadas.size(), 3u);
    // Index 8 is TEXTO in the CREATE TABLE order (ID 0, NOME 1 … REAL_ 7, TEXTO 8).
    EXPECT_EQ(esperadas[0][8], Valor(QString(5000, QLatin1Char('x')) + QStringLiteral("ção")));
    EXPECT_EQ(esperadas[1][1], std::nullopt);
}

TEST_P(ValoresTest, ColunasDescritasEAchadasPeloNome) {
    insere(1, QStringLiteral("NOME"), QStringLiteral("X"));
    Transacao transacao(banco->conexao(), ModoTransacao::Leitura);
    Comando comando(transacao, QStringLiteral("SELECT ID, NOME, CODIGO, VALOR, DATA, TEXTO, NOME AS Apelido "
                                              "FROM T"));
    // Columns are described before executa() is ever called.
    const std::vector<Coluna>& colunas = comando.colunas();
    ASSERT_EQ(colunas.size(), 7u);
    EXPECT_EQ(colunas[0].tipo, TipoColuna::Inteiro);
    EXPECT_FALSE(colunas[0].anulavel);
    EXPECT_EQ(colunas[1].tipo, TipoColuna::Texto);
    EXPECT_EQ(colunas[1].tamanho, 40);
    EXPECT_TRUE(colunas[1].anulavel);
    EXPECT_EQ(colunas[2].tipo, TipoColuna::TextoFixo);
    EXPECT_EQ(colunas[2].tamanho, 9);
    EXPECT_EQ(colunas[3].tipo, TipoColuna::Decimal);
    EXPECT_EQ(colunas[3].escala, 2);
    EXPECT_EQ(colunas[4].tipo, TipoColuna::Data);
    EXPECT_EQ(colunas[5].tipo, TipoColuna::BlobTexto);
    // The unquoted alias Apelido is reported upper-cased.
    EXPECT_EQ(colunas[6].nome, QStringLiteral("APELIDO"));

    // Lookup ignores case: "nome" finds NOME. A missing name gives -1 here, while valor(name)
    // throws ErroDataset.
    EXPECT_EQ(comando.indiceColuna(QStringLiteral("nome")), 1);
    EXPECT_EQ(comando.indiceColuna(QStringLiteral("apelido")), 6);
    EXPECT_EQ(comando.indiceColuna(QStringLiteral("FALTA")), -1);
    comando.executa();
    ASSERT_TRUE(comando.proxima());
    EXPECT_EQ(comando.valor(QStringLiteral("Nome")), Valor(QStringLiteral("X")));
    EXPECT_THROW(comando.valor(QStringLiteral("FALTA")), ErroDataset);
    EXPECT_FALSE(comando.proxima());
}

TEST_P(ValoresTest, ComandoReexecutadoContaLinhasAfetadas) {
    Transacao transacao(banco->conexao(), ModoTransacao::Escrita);
    // One Comando is executed three times, each time with new parameters.
    Comando insercao(transacao, QStringLiteral("INSERT INTO T (ID, VALOR) VALUES (?, ?)"));
    for (int id = 1; id <= 3; ++id)
        insercao.executa({QString::number(id), QStringLiteral("10,00")});
    Comando atualizacao(transacao, QStringLiteral("UPDATE T SET VALOR = VALOR + ? WHERE ID >= ?"));
    EXPECT_EQ(atualizacao.quantidadeParametros(), 2);
    // A decimal point is accepted too. IDs 2 and 3 match ID >= 2, so 2 rows change, to 10.01 each.
    atualizacao.executa({QStringLiteral("0.01"), QStringLiteral("2")});
    EXPECT_EQ(atualizacao.linhasAfetadas(), 2);
    // One parameter where the statement needs two raises Erro.
    EXPECT_THROW(atualizacao.executa({QStringLiteral("1")}), Erro);

    Comando retorno(transacao, QStringLiteral("UPDATE T SET NOME = 'Z' WHERE ID = 3 RETURNING VALOR"));
    retorno.executa();
    ASSERT_TRUE(retorno.proxima());
    // RETURNING yields a single row through proxima(): row 3's 10.00 + 0.01 = 10.01.
    EXPECT_EQ(retorno.valor(0), Valor(QStringLiteral("10.01")));
    EXPECT_FALSE(retorno.proxima());
}

QARPA_NOS_DOIS_ACESSOS(ValoresTest);

}  // namespace
}  // namespace qarpa::fb::teste
