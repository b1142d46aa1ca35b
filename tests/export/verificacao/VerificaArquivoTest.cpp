// The export-file checker: every expected file of the suite is valid, and
// each broken copy is reported at its line, column, record type and field.
#include "../../common/ImprimeQString.h"
#include "ArquivosEsperados.h"
#include "export/formato/Layouts.h"
#include "export/formato/MontaRegistro.h"
#include "export/verificacao/VerificaArquivo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace qarpa {
namespace {

QList<QByteArray> Linhas(const QByteArray& bytes)
{
    QList<QByteArray> linhas = bytes.split('\n');
    linhas.removeLast();  // after the last LF
    for (QByteArray& linha : linhas) linha.chop(1);
    return linhas;
}

QByteArray Junta(const QList<QByteArray>& linhas)
{
    QByteArray bytes;
    for (const QByteArray& linha : linhas) bytes += linha + "\r\n";
    return bytes;
}

// Rewrites the line sequence numbers after lines were moved, so that a case
// shows only the fault it is about.
void Renumera(QList<QByteArray>& linhas)
{
    for (qsizetype i = 0; i < linhas.size(); ++i)
        linhas[i].replace(3, 10, QByteArray::number(i + 1).rightJustified(10, '0'));
}

// Overwrites bytes of an intact file at a line and column (both from 1).
void Troca(QByteArray& bytes, int linha, int coluna, QByteArrayView texto)
{
    bytes.replace((linha - 1) * TamanhoComFim + coluna - 1, texto.size(), texto.toByteArray());
}

struct Achado {
    qint64 linha;
    qint64 coluna;
    QString registro;
    int campo;
    QString trecho;  // a part of the description

    bool operator==(const Achado&) const = default;
};

void PrintTo(const Achado& a, std::ostream* saida)
{
    *saida << "line " << a.linha << ", column " << a.coluna << ", record " << a.registro.toStdString() << ", field "
           << a.campo << ": " << a.trecho.toStdString();
}

class Verificador : public ::testing::Test {
protected:
    QString grava(const QString& nome, const QByteArray& bytes)
    {
        const QString caminho = pasta.filePath(nome);
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
        return caminho;
    }

    // The problems found, each with the part of its description that the
    // expected one names (the whole text when no part is expected).
    std::vector<Achado> verifica(const QString& caminho, const QString& referencia,
                                 const std::vector<Achado>& esperados = {})
    {
        std::vector<Achado> achados;
        const ResultadoVerificacao resultado =
            VerificaArquivoExportacao(caminho, referencia, [&](const ProblemaArquivo& p) {
                QString trecho = p.descricao;
                for (const Achado& e : esperados)
                    if (p.descricao.contains(e.trecho)) trecho = e.trecho;
                achados.push_back({p.linha, p.coluna, p.registro, p.numeroCampo, trecho});
            });
        EXPECT_TRUE(resultado.lido) << resultado.erroLeitura.toStdString();
        EXPECT_EQ(resultado.problemas, qint64(achados.size()));
        return achados;
    }

    QTemporaryDir pasta;
};

TEST_F(Verificador, EveryExpectedFileIsValidWithAndWithoutItsPeriod)
{
    struct Caso {
        const char* arquivo;
        const char* referencia;
    };
    for (const Caso& caso : {Caso{"1QUADRIMESTRE.TXT", "401"}, Caso{"2QUADRIMESTRE.TXT", "402"},
                             Caso{"3QUADRIMESTRE.TXT", "403"}, Caso{"LOA.TXT", "901"},
                             Caso{"BALANCOGERAL.TXT", "999"}}) {
        SCOPED_TRACE(caso.arquivo);
        const QString caminho = QDir(QStringLiteral(QARPA_ESPERADOS)).filePath(QString::fromLatin1(caso.arquivo));
        EXPECT_EQ(verifica(caminho, QString::fromLatin1(caso.referencia)), std::vector<Achado>{});
        EXPECT_EQ(verifica(caminho, QString()), std::vector<Achado>{});
    }
}

TEST_F(Verificador, AnAmendingFileMatchesAnyNameAndAnyNameIsTakenWithoutPeriod)
{
    QByteArray retificadora = Esperado("2QUADRIMESTRE.TXT");
    Troca(retificadora, 1, 36, "998");
    EXPECT_EQ(verifica(grava("2QUADRIMESTRE.TXT", retificadora), QStringLiteral("402")), std::vector<Achado>{});
    EXPECT_EQ(verifica(grava("copia.txt", Esperado("LOA.TXT")), QString()), std::vector<Achado>{});
    EXPECT_EQ(verifica(grava("1quadrimestre.txt", Esperado("1QUADRIMESTRE.TXT")), QString()), std::vector<Achado>{});
}

// Record 000 and 999 alone, in the generation the writer picks for a year
// and period: what a run without persons, sources and entries writes.
QByteArray DuasLinhas(const LayoutRegistro& geracao, int ano, const char* referencia)
{
    const ValoresRegistro valores{{"MEXER", QString::number(ano)},   {"COD_MUNIC", "187"},
                                  {"TIPO_ENTIDADE", "1"},            {"REFERENCIA", QString::fromLatin1(referencia)},
                                  {"DATA_GERACAO", "10/05/2016"},    {"DECLARACAO", ""}};
    return (MontaRegistro(geracao, valores, 1) + "\r\n" + MontaRegistro(Layout999, {}, 2) + "\r\n").toLatin1();
}

TEST_F(Verificador, Record000GenerationFollowsTheYearAndThePeriod)
{
    struct Caso {
        const char* nome;
        int ano;
        const char* referencia;  // in record 000
        const char* arquivo;
        const LayoutRegistro* geracao;
        bool valido;
    };
    for (const Caso& caso : {
             Caso{"2017 any", 2019, "901", "LOA.TXT", &Layout000_BAL201700, true},
             Caso{"2015 four-month", 2015, "401", "1QUADRIMESTRE.TXT", &Layout000_BAL201500, true},
             Caso{"2015 budget law", 2015, "901", "LOA.TXT", &Layout000_BAL200801, true},
             Caso{"2015 amending, either", 2015, "998", "outro.txt", &Layout000_BAL200801, true},
             Caso{"2015 amending, either (2)", 2015, "998", "outro.txt", &Layout000_BAL201500, true},
             Caso{"2014", 2014, "999", "BALANCOGERAL.TXT", &Layout000_BAL200801, true},
             Caso{"2015 budget law in the new layout", 2015, "901", "LOA.TXT", &Layout000_BAL201500, false},
             Caso{"2016 in the 2017 layout", 2016, "402", "2QUADRIMESTRE.TXT", &Layout000_BAL201700, false},
             Caso{"2014 in the 2016 layout", 2014, "999", "BALANCOGERAL.TXT", &Layout000_BAL201600, false},
         }) {
        SCOPED_TRACE(caso.nome);
        const std::vector<Achado> achados =
            verifica(grava(QString::fromLatin1(caso.arquivo), DuasLinhas(*caso.geracao, caso.ano, caso.referencia)),
                     QString(), {{0, 0, {}, 0, "não é a do exercício"}});
        if (caso.valido) {
            EXPECT_EQ(achados, std::vector<Achado>{});
        } else {
            const int coluna = caso.geracao->campos[7].posicao;  // the version text
            EXPECT_EQ(achados, (std::vector<Achado>{{1, coluna, "000", 8, "não é a do exercício"}}));
        }
    }
}

struct CasoQuebrado {
    const char* nome;
    const char* original;  // the expected file the copy starts from
    const char* salvoComo;
    const char* referencia;
    std::function<void(QByteArray&)> quebra;
    std::vector<Achado> esperados;
};

TEST_F(Verificador, EachFaultOfABrokenCopyIsReportedWhereItIs)
{
    const auto linhas = [](const std::function<void(QList<QByteArray>&)>& muda) {
        return [muda](QByteArray& bytes) {
            QList<QByteArray> lista = Linhas(bytes);
            muda(lista);
            bytes = Junta(lista);
        };
    };
    const std::vector<CasoQuebrado> casos = {
        {"byte without a character", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         [](QByteArray& b) { Troca(b, 2, 60, "\x81"); },
         {{2, 60, "010", 10, "byte 0x81 sem caractere no Windows-1252"}}},
        {"control character", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         [](QByteArray& b) { Troca(b, 15, 100, "\t"); },
         {{15, 100, "100", 12, "caractere de controle (byte 0x09)"}}},
        {"saved as UTF-8", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         linhas([](QList<QByteArray>& l) { l[1] = QString::fromLatin1(l[1]).toUtf8(); }),
         {{2, 1201, "010", 0, "linha de 1204 caracteres em vez de 1200"}}},
        {"short line", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         linhas([](QList<QByteArray>& l) { l[15].remove(499, 1); }),
         {{16, 1200, "100", 0, "linha de 1199 caracteres"}}},
        {"no star at the end", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         [](QByteArray& b) { Troca(b, 20, 1200, "#"); },
         {{20, 1200, "100", 66, "\"#\" em vez de \"*\""}}},
        {"LF without CR", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         [](QByteArray& b) { b.remove(30 * TamanhoComFim - 2, 1); },
         {{30, 1201, "100", 0, "não termina com CR LF"}}},
        {"no line end after the last record", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         [](QByteArray& b) { b.chop(2); }, {{49, 1201, "999", 0, "não termina com CR LF"}}},
        {"record 000 not first", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         linhas([](QList<QByteArray>& l) {
             l.swapItemsAt(0, 1);
             Renumera(l);
         }),
         {{1, 1, "010", 0, "não começa com o registro 000"}, {2, 1, "000", 0, "fora da primeira linha"}}},
        {"record 999 not last", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         linhas([](QList<QByteArray>& l) {
             l.swapItemsAt(47, 48);
             Renumera(l);
         }),
         {{49, 1, "100", 0, "linha depois do registro 999 (linha 48)"}}},
        {"record 999 missing", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         linhas([](QList<QByteArray>& l) { l.removeLast(); }),
         {{48, 0, "100", 0, "não termina com o registro 999"}}},
        {"record types out of order", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         linhas([](QList<QByteArray>& l) {
             l.swapItemsAt(13, 14);
             Renumera(l);
         }),
         {{15, 1, "020", 0, "registro 020 depois de registro 100"}}},
        {"unknown record type", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         [](QByteArray& b) { Troca(b, 10, 1, "021"); }, {{10, 1, "021", 0, "tipo de registro desconhecido"}}},
        {"line sequence skips", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         [](QByteArray& b) { Troca(b, 10, 4, "0000000011"); },
         {{10, 4, "020", 2, "sequência da linha 0000000011, esperada 0000000010"}}},
        {"accounting number skips", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         [](QByteArray& b) { Troca(b, 20, 26, "0000000007"); },
         {{20, 26, "100", 6, "fora de sequência (esperado 0000000006)"},
          {21, 26, "100", 6, "fora de sequência (esperado 0000000008)"}}},
        {"budget-law numbering not from 1", "LOA.TXT", "LOA.TXT", "901",
         [](QByteArray& b) { Troca(b, 15, 26, "0000000005"); },
         {{15, 26, "100", 6, "começa em 1"}, {16, 26, "100", 6, "fora de sequência (esperado 0000000006)"}}},
        {"letter in a digits-only field", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         [](QByteArray& b) { Troca(b, 15, 50, "X"); }, {{15, 50, "100", 9, "\"X\" em campo só de dígitos (I)"}}},
        {"impossible date", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         [](QByteArray& b) { Troca(b, 15, 36, "31022016"); },
         {{15, 36, "100", 7, "data inválida \"31022016\""}}},
        {"separator in an amount", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         [](QByteArray& b) { Troca(b, 15, 376, ","); }, {{15, 376, "100", 13, "\",\" em campo de valor (V)"}}},
        {"text in a blank field", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         [](QByteArray& b) { Troca(b, 1, 14, "X"); },
         {{1, 14, "000", 3, "\"X\" onde o campo deve estar em branco"}}},
        {"generation of another year", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         [](QByteArray& b) { Troca(b, 1, 27, "BAL201700"); },
         {{1, 27, "000", 8, "a geração BAL201700 não é a do exercício 2016 e da referência 401 (esperada BAL201600)"}}},
        {"unknown generation", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         [](QByteArray& b) { Troca(b, 1, 27, "BAL209900"); },
         {{1, 32, "000", 8, "\"BAL209900\" em vez de \"BAL201600\""}}},
        {"name of another period", "1QUADRIMESTRE.TXT", "2QUADRIMESTRE.TXT", "",
         [](QByteArray&) {},
         {{1, 36, "000", 9, "referência 401 diferente da referência 402 do nome do arquivo 2QUADRIMESTRE.TXT"}}},
        {"period asked for differs", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "402",
         [](QByteArray&) {},
         {{0, 0, "", 0, "o nome \"1QUADRIMESTRE.TXT\" não é o da referência 402 (2QUADRIMESTRE.TXT)"},
          {1, 36, "000", 9, "referência 401 diferente da referência 402 pedida"}}},
        {"line far longer than a record", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401",
         linhas([](QList<QByteArray>& l) {
             // Past column 1200 only counted: the control character there is not listed.
             QByteArray resto(3800, 'A');
             resto[2000] = '\x01';
             l[19] = l[19].left(1199) + resto + "*";
         }),
         {{20, 1201, "100", 0, "linha de 5000 caracteres em vez de 1200; os 3800 caracteres depois da coluna 1200 só "
                                "foram contados"}}},
        {"empty file", "1QUADRIMESTRE.TXT", "1QUADRIMESTRE.TXT", "401", [](QByteArray& b) { b.clear(); },
         {{0, 0, "", 0, "arquivo vazio: faltam os registros 000 e 999"}}},
    };
    for (const CasoQuebrado& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QByteArray bytes = Esperado(caso.original);
        caso.quebra(bytes);
        const QString caminho = grava(QString::fromLatin1(caso.salvoComo), bytes);
        EXPECT_EQ(verifica(caminho, QString::fromLatin1(caso.referencia), caso.esperados), caso.esperados);
        QFile::remove(caminho);
    }
}

// Each byte value in a free-text, a digits-only and a blank field of a
// record-100 line, at different places within eight bytes: what the line
// check reports there.
TEST_F(Verificador, EveryByteIsJudgedByTheKindOfItsField)
{
    struct Campo {
        int coluna;
        int numero;
        std::function<QString(uchar)> problema;  // what the field itself reports, if anything
    };
    const std::vector<Campo> campos{
        {100, 12, [](uchar) { return QString(); }},
        {50, 9, [](uchar b) { return b >= '0' && b <= '9' ? QString() : QStringLiteral("em campo só de dígitos"); }},
        {1126, 65, [](uchar b) { return b == ' ' ? QString() : QStringLiteral("onde o campo deve estar em branco"); }},
    };
    const QByteArray original = Esperado("1QUADRIMESTRE.TXT");
    for (const Campo& campo : campos) {
        for (int valor = 0; valor < 256; ++valor) {
            const auto byte = uchar(valor);
            if (byte == '\n') continue;  // it ends the line
            SCOPED_TRACE(testing::Message() << "column " << campo.coluna << ", byte " << valor);
            QByteArray bytes = original;
            Troca(bytes, 15, campo.coluna, QByteArrayView(reinterpret_cast<const char*>(&byte), 1));
            std::vector<Achado> esperados;
            const auto espera = [&](const QString& trecho) {
                esperados.push_back({15, campo.coluna, "100", campo.numero, trecho});
            };
            if (byte < 0x20 || byte == 0x7F) espera(QStringLiteral("caractere de controle"));
            if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)
                espera(QStringLiteral("sem caractere no Windows-1252"));
            if (const QString problema = campo.problema(byte); !problema.isEmpty()) espera(problema);
            EXPECT_EQ(verifica(grava("1QUADRIMESTRE.TXT", bytes), QStringLiteral("401"), esperados), esperados);
        }
    }
}

// A file handed over in pieces, split anywhere, is checked as the whole file.
TEST_F(Verificador, PiecesOfAnySizeGiveWhatTheWholeFileGives)
{
    QByteArray bytes = Esperado("1QUADRIMESTRE.TXT");
    Troca(bytes, 2, 60, "\x81");
    Troca(bytes, 15, 36, "31022016");
    Troca(bytes, 30, 50, "X");
    // Line 40 three records long, with a byte past the first that is not text.
    QByteArray longa = QByteArray(bytes.mid(39 * TamanhoComFim, TamanhoRegistro)).repeated(3);
    longa[TamanhoRegistro + 10] = '\x81';
    bytes.replace(39 * TamanhoComFim, TamanhoRegistro, longa);
    bytes.chop(2);  // the last line without its end
    const QString caminho = grava("1QUADRIMESTRE.TXT", bytes);
    const std::vector<Achado> inteiro = verifica(caminho, QStringLiteral("401"));
    ASSERT_EQ(inteiro.size(), 5u);
    EXPECT_EQ(inteiro[3], (Achado{40, 1201, "100", 0, "linha de 3600 caracteres em vez de 1200; os 2400 caracteres "
                                                      "depois da coluna 1200 só foram contados"}));
    for (const qsizetype tamanho : {qsizetype(1), qsizetype(7), qsizetype(TamanhoRegistro + 1), TamanhoComFim,
                                    TamanhoComFim + 1, qsizetype(4096)}) {
        SCOPED_TRACE(tamanho);
        std::vector<Achado> achados;
        VerificacaoEmPartes partes(QStringLiteral("1QUADRIMESTRE.TXT"), QStringLiteral("401"),
                                   [&](const ProblemaArquivo& p) {
                                       achados.push_back({p.linha, p.coluna, p.registro, p.numeroCampo, p.descricao});
                                   });
        for (qsizetype inicio = 0; inicio < bytes.size(); inicio += tamanho)
            partes.acrescenta(QByteArrayView(bytes).sliced(inicio, std::min(tamanho, bytes.size() - inicio)));
        const ResultadoVerificacao resultado = partes.termina();
        EXPECT_EQ(achados, inteiro);
        EXPECT_EQ(resultado.linhas, 49);
        EXPECT_EQ(resultado.problemas, 5);
    }
}

TEST_F(Verificador, AFileInAnotherEncodingIsListedWithinBounds)
{
    // Every byte of a 1200-byte line is a control character: twenty are
    // listed, the rest counted in one problem.
    QByteArray bytes = Esperado("1QUADRIMESTRE.TXT");
    bytes.replace(TamanhoComFim, TamanhoRegistro, QByteArray(TamanhoRegistro, '\x01'));
    const std::vector<Achado> achados = verifica(grava("1QUADRIMESTRE.TXT", bytes), QString());
    const auto naLinha2 = std::count_if(achados.begin(), achados.end(), [](const Achado& a) { return a.linha == 2; });
    EXPECT_LT(naLinha2, 30);
    EXPECT_TRUE(std::any_of(achados.begin(), achados.end(), [](const Achado& a) {
        return a.linha == 2 && a.coluna == 21 && a.trecho.contains("mais 1180 bytes");
    }));
}

// A device never ends and a FIFO may never open: both are refused at once.
TEST(VerificaArquivoExportacao, AMissingFileAFolderOrASpecialFileIsUnreadable)
{
    QTemporaryDir pasta;
    int chamados = 0;
    const auto conta = [&](const ProblemaArquivo&) { ++chamados; };
    const ResultadoVerificacao ausente = VerificaArquivoExportacao(pasta.filePath("LOA.TXT"), QString(), conta);
    EXPECT_FALSE(ausente.lido);
    EXPECT_FALSE(ausente.erroLeitura.isEmpty());
    EXPECT_FALSE(VerificaArquivoExportacao(pasta.path(), QString(), conta).lido);
    const QString fifo = pasta.filePath("LOA.TXT");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& especial : {QStringLiteral("/dev/zero"), fifo}) {
        SCOPED_TRACE(especial.toStdString());
        const ResultadoVerificacao resultado = VerificaArquivoExportacao(especial, QString(), conta);
        EXPECT_FALSE(resultado.lido);
        EXPECT_EQ(resultado.erroLeitura, QString::fromUtf8("não é um arquivo comum (dispositivo, FIFO ou soquete)"));
    }
    EXPECT_EQ(chamados, 0);
}

// The debits and credits of the journal lines, summed exactly: per event
// code and over the file, each difference a balance problem of its own.
TEST_F(Verificador, TheJournalLinesBalanceWithinEachEventCodeAndOverTheFile)
{
    struct Caso {
        const char* nome;
        std::function<void(QByteArray&)> quebra;
        QStringList esperados;  // TextoProblema of each problem, in order
    };
    const std::vector<Caso> casos = {
        {"one cent more on one debit", [](QByteArray& b) { Troca(b, 15, 365, "000000050000001"); },
         {"débitos e créditos diferentes, evento 0100: débitos 755.000,01, créditos 755.000,00, diferença de 0,01 a "
          "mais nos débitos",
          "débitos e créditos diferentes, arquivo inteiro: débitos 5.727.500,01, créditos 5.727.500,00, diferença de "
          "0,01 a mais nos débitos"}},
        {"a debit under another event code: the file balances, the two codes do not",
         [](QByteArray& b) { Troca(b, 16, 44, "0110"); },
         {"débitos e créditos diferentes, evento 0100: débitos 720.000,00, créditos 755.000,00, diferença de "
          "35.000,00 a mais nos créditos",
          "débitos e créditos diferentes, evento 0110: débitos 2.095.000,00, créditos 2.060.000,00, diferença de "
          "35.000,00 a mais nos débitos"}},
        {"an operation neither debit nor credit leaves the balance unknown",
         [](QByteArray& b) { Troca(b, 18, 59, "X"); },
         {"linha 18, coluna 59, registro 100, campo 10 (OPERACAO): operação \"X\": deve ser D (débito) ou C "
          "(crédito)"}},
        {"an amount that is not digits leaves the balance unknown", [](QByteArray& b) { Troca(b, 15, 376, ","); },
         {"linha 15, coluna 376, registro 100, campo 13 (VALOR): \",\" em campo de valor (V)"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QByteArray bytes = Esperado("1QUADRIMESTRE.TXT");
        caso.quebra(bytes);
        QStringList achados;
        int saldos = 0;
        const ResultadoVerificacao resultado = VerificaArquivoExportacao(
            grava(QStringLiteral("1QUADRIMESTRE.TXT"), bytes), QStringLiteral("401"), [&](const ProblemaArquivo& p) {
                achados << TextoProblema(p);
                saldos += p.tipo == TipoProblema::Saldo;
            });
        EXPECT_EQ(achados, caso.esperados);
        EXPECT_EQ(saldos, caso.esperados.filter(QStringLiteral("débitos e créditos diferentes")).size());
        EXPECT_EQ(resultado.problemas, caso.esperados.size());
    }
}

TEST(TextoProblema, NamesWhatIsKnown)
{
    EXPECT_EQ(TextoProblema({7, 36, "100", 7, "DATA_LANCAMENTO", "data inválida"}),
              QString::fromUtf8("linha 7, coluna 36, registro 100, campo 7 (DATA_LANCAMENTO): data inválida"));
    EXPECT_EQ(TextoProblema({0, 0, {}, 0, {}, "arquivo vazio"}), QStringLiteral("arquivo: arquivo vazio"));
}

}  // namespace
}  // namespace qarpa
