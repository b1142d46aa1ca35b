// Record 100 written by hand-built runs on fixture databases: group and
// debit/credit order, sequence numbers, field fallbacks, memo messages and
// the person and tender lookups.
#include "../../data/DataModuleTeste.h"

#include "common/Excecoes.h"
#include "export/lancamentos/PessoasPeriodo.h"
#include "export/lancamentos/Registro100.h"
#include "fixtures/ExecutaSqlTeste.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <map>

namespace qarpa::teste {
namespace {

// Records what record 100 reports and decides when to cancel: the memo lines, one count per closed
// status, every setting of the second bar, and three independent cancel triggers checked in
// cancelamentoPedido.
class ObservadorGravado : public ObservadorExportacao {
public:
    QStringList memo;
    // One entry per statusFechado call, so a run that closes record 100 once leaves exactly one
    // count here.
    std::vector<int> contagens;
    bool cancelaNaEscrita = false;  // cancels once the lines are being written, before the first group
    bool cancelaNaBusca = false;    // cancels at the first look, while rows are fetched
    // Zero turns this trigger off; with 5, the first four looks answer no and the fifth and every
    // later one answer yes, because perguntas keeps growing past the limit.
    int cancelaNaPergunta = 0;      // cancels at that look (from 1), when set
    int perguntas = 0;
    // Started at the first look that answers yes and never restarted, so elapsed() measures from
    // the moment the cancel was first given.
    QElapsedTimer desdeOCancelamento;
    // The second bar as it was set: it starts from zero twice, for the rows
    // fetched and then for the lines written.
    std::vector<std::pair<int, int>> barra;
    // Writing has begun once the bar has been reset to zero a second time; for example
    // {(0,3000),(700,3000),(0,3000)} holds two zeros and counts as begun, while the fetch alone
    // gives one.
    bool escritaIniciada() const {
        return std::count_if(barra.begin(), barra.end(), [](const auto& p) { return p.first == 0; }) >= 2;
    }

    void linhaMemo(const QString& texto) override { memo << texto; }
    void statusAberto(const QString&) override {}
    void statusFechado(int registros, const QString&, ImagemStatus) override { contagens.push_back(registros); }
    void statusFalhou() override {}
    void progressoTipos(int, int) override {}
    void progressoLinhas(int feitas, int total) override { barra.emplace_back(feitas, total); }
    bool cancelamentoPedido() override {
        // The && short-circuits, so looks are counted only while cancelaNaPergunta is set.
        if (cancelaNaPergunta > 0 && ++perguntas >= cancelaNaPergunta) {
            // Only the first cancelling look starts the timer; later looks leave it running.
            if (!desdeOCancelamento.isValid()) desdeOCancelamento.start();
            return true;
        }
        // cancelaNaEscrita alone does nothing during the fetch; it waits until escritaIniciada()
        // holds.
        return cancelaNaBusca || (cancelaNaEscrita && escritaIniciada());
    }
};

// One journal line; `extras` gives further columns as SQL literals.
struct Lancamento {
    // Used for both SEQUENCIA and CHAVE unless extras overrides one of them.
    int sequencia;
    QString evtce;
    double debito;
    double credito;
    // The default lets brace lists give only the first four members, as most tests do.
    std::map<QString, QString> extras = {};
};

// Fixture over the test databases: each test starts from an empty CONDIA_TCE on the host, so only
// the journal lines it inserts itself are exported.
class Registro100 : public DataModuleTeste {
protected:
    void SetUp() override {
        DataModuleTeste::SetUp();
        ExecutaSqlTeste(bancos.host, "DELETE FROM CONDIA_TCE;");
    }

    // Builds one INSERT per journal line and sends the whole script in a single call.
    void lanca(const std::vector<Lancamento>& lancamentos) {
        QString sql;
        for (const Lancamento& l : lancamentos) {
            // Text values carry their own quotes, and amounts get two decimals, so 12500 becomes
            // 12500.00.
            std::map<QString, QString> colunas{{"SEQUENCIA", QString::number(l.sequencia)},
                                               {"CHAVE", QString::number(l.sequencia)},
                                               {"UG", "1"},
                                               {"DATAE", "'2016-03-01'"},
                                               {"IE", "10"},
                                               {"EVTCE", "'" + l.evtce + "'"},
                                               {"BALCO", "'11111010100'"},
                                               {"HISTOTCE", "100"},
                                               {"DISCRI", "'Pagamento'"},
                                               {"DEBIT", QString::number(l.debito, 'f', 2)},
                                               {"CREDI", QString::number(l.credito, 'f', 2)}};
            // operator[] overwrites a default column of the same name or adds a new one, such as
            // PKEMP or FONGRUPO.
            for (const auto& [coluna, valor] : l.extras) colunas[coluna] = valor;
            QStringList nomes, valores;
            // std::map walks the columns in name order, and both lists are filled in the same
            // loop, so the i-th name always matches the i-th value.
            for (const auto& [coluna, valor] : colunas) {
                nomes << coluna;
                valores << valor;
            }
            sql += "INSERT INTO CONDIA_TCE (" + nomes.join(',') + ") VALUES (" + valores.join(',') + ");\n";
        }
        ExecutaSqlTeste(bancos.host, sql);
    }

    // Journal lines 1..quantidade, enough to cross many hand-overs between
    // the fetching and the rendering thread: odd lines under event 10, even
    // under 20; every third line a credit; the amount is the line number.
    // fongrupo is an SQL expression of i.
    void lancaEmSerie(int quantidade, const QString& fongrupo = "NULL") {
        ExecutaSqlTeste(bancos.host,
                        "SET TERM ^;\nEXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN WHILE (i <= " +
                            QString::number(quantidade) +
                            ") DO BEGIN INSERT INTO CONDIA_TCE (SEQUENCIA, CHAVE, UG, DATAE, IE, EVTCE, BALCO, "
                            "HISTOTCE, DISCRI, DEBIT, CREDI, FONGRUPO) VALUES (:i, :i, 1, '2016-03-01', 10, "
                            "IIF(MOD(:i, 2) = 1, '10', '20'), '11111010100', 100, 'Pagamento', "
                            "IIF(MOD(:i, 3) = 0, 0, :i), IIF(MOD(:i, 3) = 0, :i, 0), " +
                            fongrupo + "); i = i + 1; END END^\nSET TERM ;^\n");
    }

    // Writes record 100 as the run does after record 000 (line 1).
    void escreve(const QString& referencia, const QString& ano = "2016", bool design = false) {
        // Cleared so that nothing from an earlier call in the same test carries over, as in the
        // loop of FonteSoConferidaForaDoBalancoEDesde2014.
        dados = {};
        dados.Referencia = referencia;
        dados.Ano = ano;
        dados.Entidade = "0";
        // Reference 901 adds the IE = 2 restriction, which is why OrcamentoChavePorChave inserts
        // its lines with IE 2.
        dados.Filtro = (referencia == "901" ? " AND A.IE = 2" : "") + condicaoExtra;
        dados.design = design;
        caminho = raiz.filePath("SAIDA.TXT");
        arquivo = std::make_unique<ArquivoExportacao>(caminho);
        andamento = std::make_unique<AndamentoExportacao>(observador);
        // The counters start as record 000 leaves them: one file line written and 40 for the
        // accounting sequence. After six lines GruposEmOrdem... expects 7 and 46.
        saida = std::make_unique<SaidaRegistros>(SaidaRegistros{*arquivo, *andamento, 1, 40});
        MontaListaPessoas(*dm, dados.Referencia);
        Registro_100(dados, *dm, *saida);
        // Completes the file, so linhas() can read it afterwards.
        arquivo->conclui();
    }

    QStringList linhas() const {
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
        // Latin-1 maps each byte to one character, so every written byte becomes exactly one
        // column of the line.
        QStringList resultado = QString::fromLatin1(arquivo.readAll()).split("\r\n");
        // The text after the last CRLF is an empty piece; dropping it also turns an empty file
        // into an empty list, which the cancel tests expect.
        resultado.removeLast();
        return resultado;
    }

    // Positions are 1-based as in the layout: campo(l, 4, 10) takes columns 4 to 13.
    static QString campo(const QString& linha, int posicao, int tamanho) { return linha.mid(posicao - 1, tamanho); }

    ObservadorGravado observador;
    QString condicaoExtra;  // appended to the run's entry filter
    DadosExportacao dados;
    std::unique_ptr<ArquivoExportacao> arquivo;
    std::unique_ptr<AndamentoExportacao> andamento;
    std::unique_ptr<SaidaRegistros> saida;
    QString caminho;
};

TEST_F(Registro100, GruposEmOrdemDebitosAntesDosCreditosLinhaZeradaContadaNaoEscrita)
{
    // Without a complement each line shows its control number.
    const std::map<QString, QString> semComplemento{{"DISCRI", "NULL"}};
    // Seven lines, of which 17 is zero on both sides: it is counted but not written.
    lanca({{11, "20", 0, 5, semComplemento}, {12, "20", 7, 0, semComplemento}, {13, "10", 0, 3, semComplemento},
           {14, "10", 1, 0, semComplemento}, {15, "20", 8, 0, semComplemento}, {16, "10", 2, 0, semComplemento},
           {17, "10", 0, 0, semComplemento}});
    escreve("999");
    const QStringList escritas = linhas();
    ASSERT_EQ(escritas.size(), 6);
    // Event 10 comes before event 20, debits before credits within a group, and arrival order
    // within each side: 14, 16 then 13; 12, 15 then 11.
    const QStringList esperadas{"14 D 1", "16 D 2", "13 C 3", "12 D 7", "15 D 8", "11 C 5"};
    for (int i = 0; i < 6; ++i) {
        const QString& l = escritas[i];
        EXPECT_EQ(l.size(), 1200);
        EXPECT_EQ(campo(l, 4, 10), QString::number(i + 2).rightJustified(10, '0')) << i;
        EXPECT_EQ(campo(l, 26, 10), QString::number(41 + i).rightJustified(10, '0')) << i;
        // The amount at column 365 is in cents; for example 700 gives 7.
        EXPECT_EQ(QString::number(campo(l, 75, 10).toInt()) + " " + campo(l, 59, 1) + " " +
                      QString::number(campo(l, 365, 15).toInt() / 100),
                  esperadas[i]) << i;
    }
    EXPECT_EQ(saida->Sequencia, 7);
    EXPECT_EQ(saida->SequenciaContabil, 46);
    // The single count is 7, not 6: it includes the zero line.
    EXPECT_EQ(observador.contagens, std::vector<int>{7});
}

TEST_F(Registro100, OrcamentoChavePorChave)
{
    // Two keys with one debit and one credit each; key 3 comes out first, debit then credit, as
    // 900D and 900C (9.00 in cents), before key 7 gives 400D and 400C.
    lanca({{21, "0100", 0, 4, {{"CHAVE", "7"}, {"IE", "2"}}},
           {22, "0100", 4, 0, {{"CHAVE", "7"}, {"IE", "2"}}},
           {23, "0100", 0, 9, {{"CHAVE", "3"}, {"IE", "2"}}},
           {24, "0100", 9, 0, {{"CHAVE", "3"}, {"IE", "2"}}}});
    escreve("901");
    QStringList valores;
    for (const QString& l : linhas()) valores << QString::number(campo(l, 365, 15).toInt()) + campo(l, 59, 1);
    EXPECT_EQ(valores, (QStringList{"900D", "900C", "400D", "400C"}));
}

// Every field of one line written out by hand: the fixture's settlement of
// commitment 1001 (document type 09, its invoice and its tender), given a
// bank account and a decree so that no field is left at its fallback.
TEST_F(Registro100, TodosOsCamposDeUmaLinha)
{
    lanca({{29, "0400", 12500, 0,
            {{"CHAVE", "26"}, {"DATAE", "'2016-03-10'"}, {"BALCO", "'33200000000'"}, {"HISTOTCE", "400"},
             {"DISCRI", "'Liquidação do empenho nº 45 - NF 4512'"}, {"FICHA_DES", "101"}, {"PKEMP", "1001"},
             {"NDOC_TIPO", "'09'"}, {"NDOC", "'45'"}, {"NUMLIQ", "1"}, {"ANO_DOC", "'2016'"}, {"TPEM_NDOC", "'1'"},
             {"CODIF", "1"}, {"FORN_IDENT", "'11222333000181'"}, {"CDFUNCAO", "'04'"}, {"CDSUBFUNCAO", "'122'"},
             {"CDPROGRAMA", "'0002'"}, {"CDPROJATIV", "'2002'"}, {"FONINDUSO", "'0'"}, {"FONGRUPO", "'1'"},
             {"FONCODIGO", "'01'"}, {"CDCATEC", "'3.3.90.30'"}, {"SUBDESDOBRO", "'01'"},
             {"DECRETO_TIPOALT", "'01'"}, {"NUMEROATO", "'1234'"}, {"ATO_DATA", "'2015-12-15'"},
             {"DECRETO", "'15/2016'"}, {"DECRETO_DATA", "'2016-03-10'"}, {"BANCO", "'001'"},
             {"AGENCIA", "'1234'"}, {"CONTA_XML", "'56789'"}, {"DOC_FIN", "'1'"}, {"DOC_FIN_TIPO", "'CHEQUE'"}}}});
    escreve("401");
    const QStringList l = linhas();
    ASSERT_EQ(l.size(), 1);

    // One string per field, in layout order; the comments give field numbers and the join must
    // equal the whole line of 1200 characters.
    const QStringList campos{
        "100", "0000000002", " ", "1", "0000001101", "0000000041", "10032016", "0400", "33200000000", "D", "00400",
        QString("Liquidação do empenho nº 45 - NF 4512").leftJustified(300), "000000001250000", "0000000000",
        "01", "1", "04", "122", "0002", QString("GESTÃO ADMINISTRATIVA").leftJustified(100), "2002",
        QString("MANUTENÇÃO DO GABINETE").leftJustified(100), "0101000000",
        // 24 to 28: the decree
        "01", "1234      ", "15122015", "15/2016   ", "10032016",
        // 29 to 34: document number and type, supplier, modality
        "45/1      ", "09", "11222333000181", QString("PAPELARIA CENTRAL LTDA").leftJustified(50), "1", "14",
        // 35 to 42: the tender
        "2", "2016.000045    ", "01022016",
        QString("Aquisição de material de expediente para as secretarias municipais").leftJustified(100), "3", "3",
        "20012016", "000000001250000",
        // 43 to 55: the invoice
        "01", "1    ", "0000004512", "10032016", "000000000225000", "000000000000000", "A1", "0000778899", "032016",
        "5102", "000000000000000", "000000000000000", "31122016",
        // 56 to 60: the bank account
        "001", "1234      ", "56789     ", "1", QString("CHEQUE").leftJustified(15),
        // 61 to 66
        "12345678909", "23456789173", "33903001  ", "510840201600000000000000000000000000000000000045",
        QString(84, ' '), "*"};
    // Guards against a field being dropped or added, which would shift every later column.
    ASSERT_EQ(campos.size(), 66);
    const QString esperada = campos.join(QString());
    int coluna = 0;
    while (coluna < l[0].size() && coluna < esperada.size() && l[0][coluna] == esperada[coluna]) ++coluna;
    EXPECT_EQ(l[0], esperada) << "first difference at column " << coluna + 1;
    // A fully filled line must raise no memo message.
    EXPECT_TRUE(observador.memo.isEmpty()) << observador.memo.join('|').toStdString();
}

TEST_F(Registro100, FallbacksEMensagensNaOrdemDosCampos)
{
    lanca({{31, "0300", 5, 0, {{"HISTOTCE", "NULL"}, {"DISCRI", "NULL"}, {"FONGRUPO", "'5'"},
                               {"FONCODIGO", "'3'"}, {"CDCATEC", "NULL"}, {"CODRE", "NULL"}}},
           {32, "0300", 6, 0, {{"DISCRI", "'Linha 1' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'linha 2'"},
                               {"FONINDUSO", "'0'"}, {"FONGRUPO", "'1'"}, {"FONCODIGO", "'01'"},
                               {"CDCATEC", "'3.3.90.30'"}, {"SUBDESDOBRO", "'01'"}}},
           {33, "0300", 7, 0, {{"CODRE", "'1112.01.01.23'"}}}});
    escreve("401", "2017", true);
    const QStringList l = linhas();
    ASSERT_EQ(l.size(), 3);
    // A null history becomes zeros, and a null description becomes the control number padded to
    // ten digits.
    EXPECT_EQ(campo(l[0], 60, 5), "00000");
    EXPECT_EQ(campo(l[0], 65, 300), QString("Controle: 0000000031").leftJustified(300));
    EXPECT_EQ(campo(l[0], 1058, 10), "0         ");
    // CR and LF are removed from the description, and the control is appended in the SEQ.CONTAB
    // form.
    EXPECT_EQ(campo(l[1], 65, 300), QString("Linha 1linha 2 (SEQ.CONTAB:0000000032)").leftJustified(300));
    EXPECT_EQ(campo(l[1], 606, 10), "0101000000");
    EXPECT_EQ(campo(l[1], 1058, 10), "33903001  ");
    // From '1112.01.01.23' the first ten characters are '1112.01.01', whose digits give 11120101.
    EXPECT_EQ(campo(l[2], 1058, 10), "11120101  ");  // the first ten characters' digits
    EXPECT_EQ(observador.memo, (QStringList{"Código do Histórico QAR não pode ser vazio! - Controle: 31",
                                            "Grupo da Fonte (5) inválido para o QAR! - Controle: 31",
                                            "Código da Fonte (3) inválido para o QAR! - Controle: 31"}));
    EXPECT_TRUE(andamento->houveInconsistencia());
}

TEST_F(Registro100, FonteSoConferidaForaDoBalancoEDesde2014)
{
    // Each case gives the number of memo messages that the same invalid FONCODIGO raises for a
    // reference and year.
    const struct {
        const char* referencia;
        const char* ano;
        int mensagens;
    } casos[] = {{"401", "2017", 1}, {"999", "2017", 0}, {"401", "2013", 0}};
    // Inserted once; each escreve reads the same line again.
    lanca({{41, "0300", 5, 0, {{"FONCODIGO", "'3'"}}}});
    for (const auto& caso : casos) {
        observador.memo.clear();
        escreve(caso.referencia, caso.ano);
        EXPECT_EQ(observador.memo.size(), caso.mensagens) << caso.referencia << " " << caso.ano;
    }
}

TEST_F(Registro100, GrupoDaFonteNaoNumericoEhErroDeConversao)
{
    lanca({{51, "0300", 5, 0, {{"FONGRUPO", "'A'"}}}});
    // A non-numeric group raises the conversion error instead of adding a memo message.
    EXPECT_THROW(escreve("401", "2017"), ErroConversao);
}

TEST_F(Registro100, LicitacaoPorNumeroOuPorProcessoComAnoCobrado)
{
    // One tender with process 000012317 and two commitments: 7001 names a tender number, 7002 only
    // a process.
    ExecutaSqlTeste(bancos.host,
                    "INSERT INTO CADLICITACAO (NLICITACAO, EMPRESA, MODLIC, PROCLIC, PROCESSO, CODTCE) "
                    "VALUES (9, 1, 'DI01', '000012317', NULL, NULL);"
                    "INSERT INTO DESPES (PKEMP, EMPRESA, NUMLIC, PROCLIC) VALUES (7001, 1, 1, '0000123/2017');"
                    "INSERT INTO DESPES (PKEMP, EMPRESA, PROCLIC) VALUES (7002, 1, '0000123/2017');");
    lanca({{61, "0300", 5, 0, {{"PKEMP", "7001"}, {"ANO_DOC", "'2017'"}}},
           {62, "0300", 6, 0, {{"PKEMP", "7002"}, {"ANO_DOC", "'2017'"}}},
           {63, "0300", 7, 0, {{"PKEMP", "7002"}, {"ANO_DOC", "'2014'"}}}});
    escreve("401", "2016");
    const QStringList l = linhas();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(campo(l[0], 734, 15), QString("2016.000045").leftJustified(15));
    EXPECT_EQ(campo(l[0], 1068, 48), "510840201600000000000000000000000000000000000045");
    EXPECT_EQ(campo(l[1], 734, 15), QString("000012317").leftJustified(15));
    EXPECT_EQ(campo(l[1], 1068, 48), QString(48, ' '));
    EXPECT_EQ(campo(l[2], 734, 15), QString("000012317").leftJustified(15));
    EXPECT_EQ(observador.memo,
              (QStringList{"Número da Modalidade de Licitação do QAR não informado (Lic.MORV 0000123/2017)!",
                           "Número de Licitação do QAR de 48 digitos não informado (Lic.MORV 0000123/2017)!"}));
}

TEST_F(Registro100, PrimeiroDeDoisContadoresEOrdenadorAusente)
{
    // Adds a second cargo row for company 1 over the period and removes code 3 for company 2,
    // whose lines then lack one of the persons.
    ExecutaSqlTeste(bancos.host,
                    "INSERT INTO QARPA_RELCARGO (CODIGO, DATAINICIO, DATAFIM, QUADR, EMPRESA) "
                    "VALUES (4, '2016-01-01', '2016-04-30', 401, 1);"
                    "DELETE FROM QARPA_RELCARGO WHERE EMPRESA = 2 AND CODIGO = 3;");
    lanca({{71, "0300", 5, 0}, {72, "0300", 6, 0, {{"UG", "2"}}}});
    escreve("401");
    const QStringList l = linhas();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(campo(l[0], 1036, 22), "1234567890923456789173");
    EXPECT_EQ(campo(l[1], 1036, 22), "0000000000045678912364");
    EXPECT_EQ(observador.memo, QStringList{"Ordenador não informado! - Controle: 72"});
}

TEST_F(Registro100, MuitasLinhasEmOrdemDeGrupoEDeChegada)
{
    constexpr int quantidade = 3000;
    // 3000 lines are enough to cross many hand-overs between fetching and writing.
    lancaEmSerie(quantidade);
    escreve("999");
    std::vector<int> esperados;
    // Odd lines (event 10) come first, then even ones; within each, debits come before credits, in
    // arrival order, and the amount equals the line number.
    for (const int impar : {1, 0})
        for (const bool credito : {false, true})
            for (int i = 1; i <= quantidade; ++i)
                if (i % 2 == impar && (i % 3 == 0) == credito) esperados.push_back(i);
    const QStringList escritas = linhas();
    ASSERT_EQ(escritas.size(), quantidade);
    std::vector<int> valores;
    for (int i = 0; i < quantidade; ++i) {
        valores.push_back(campo(escritas[i], 365, 15).toInt() / 100);
        // Line numbers must run without gaps from 2 across the whole spill.
        ASSERT_EQ(campo(escritas[i], 4, 10).toInt(), i + 2) << i;
    }
    EXPECT_EQ(valores, esperados);
    EXPECT_EQ(observador.contagens, std::vector<int>{quantidade});
    // The second bar moves while the rows are fetched (against a cheap
    // count) and again while the lines are written, and ends full.
    const auto& barra = observador.barra;
    // The search starts after the first entry, the fetch's own zero, to find the reset that begins
    // writing.
    const auto escrita = std::find_if(barra.begin() + 1, barra.end(), [](const auto& p) { return p.first == 0; });
    ASSERT_NE(escrita, barra.end());
    EXPECT_EQ(barra.front(), std::make_pair(0, quantidade));
    EXPECT_TRUE(std::any_of(barra.begin(), escrita, [](const auto& p) { return p.first > 0 && p.first < p.second; }));
    EXPECT_TRUE(std::any_of(escrita, barra.end(), [](const auto& p) { return p.first > 0 && p.first < p.second; }));
    EXPECT_EQ(barra.back(), std::make_pair(quantidade, quantidade));
}

TEST_F(Registro100, ErroAoMontarUmaLinhaChegaComSuaMensagem)
{
    lancaEmSerie(3000, "IIF(:i = 2900, 'A', '1')");
    try {
        escreve("401", "2017");
        FAIL() << "no error";
    } catch (const ErroConversao& erro) {
        EXPECT_EQ(erro.mensagem(), "'A' is not a valid integer value");
    }
    // The failure stops the run before any line is written.
    EXPECT_FALSE(observador.escritaIniciada());
}

TEST_F(Registro100, CancelamentoDuranteABusca)
{
    lancaEmSerie(3000);
    observador.cancelaNaBusca = true;
    // The cancel must surface as Abortado while rows are still being fetched.
    EXPECT_THROW(escreve("999"), Abortado);
    EXPECT_FALSE(observador.escritaIniciada());
    arquivo->abandona(caminho);
    // Once abandoned, the output path yields no lines.
    EXPECT_EQ(linhas().size(), 0);
}

// The count for the bar runs apart, asking about a cancel while the engine
// counts: the cancel interrupts it, and the run's own connection is left as
// it was for the next run.
TEST_F(Registro100, CancelamentoDuranteAContagem)
{
    lanca({{81, "10", 1, 0}});
    // A condition that keeps the engine busy for many seconds.
    condicaoExtra = " AND (SELECT COUNT(*) FROM RDB$FIELDS F1, RDB$FIELDS F2, RDB$FIELDS F3) > 0";
    observador.cancelaNaPergunta = 5;  // the first look is before record 100 opens
    EXPECT_THROW(escreve("999"), Abortado);
    // The engine must stop within a second of the cancel, not finish the slow count.
    EXPECT_LT(observador.desdeOCancelamento.elapsed(), 1000);
    EXPECT_TRUE(observador.barra.empty()) << "cancelled before the fetch";
    arquivo->abandona(caminho);

    condicaoExtra.clear();
    // Reassigning resets every field in place; the object keeps its address, so the next
    // AndamentoExportacao reports to it just the same.
    observador = ObservadorGravado();
    escreve("999");
    // The same connection then writes the single line normally.
    EXPECT_EQ(linhas().size(), 1);
}

TEST_F(Registro100, CancelamentoAntesDeUmGrupo)
{
    lanca({{81, "10", 1, 0}, {82, "20", 2, 0}});
    // The cancel comes only after the second bar reset, so the fetch completes first.
    observador.cancelaNaEscrita = true;
    EXPECT_THROW(escreve("999"), Abortado);
    arquivo->abandona(caminho);
    // Nothing from the fetched groups is left once the file is abandoned.
    EXPECT_EQ(linhas().size(), 0);
}

}  // namespace
}  // namespace qarpa::teste
