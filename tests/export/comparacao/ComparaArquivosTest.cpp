// The comparison of an export file sent with a new one: a corrected field,
// a line added and one removed are reported as themselves, whatever the
// order of the lines and however little memory the sorting may keep.
#include "../../common/ImprimeQString.h"
#include "../../fixtures/SistemaPequeno.h"
#include "../verificacao/ArquivosEsperados.h"
#include "export/comparacao/ComparaArquivos.h"
#include "export/comparacao/OrdenacaoExterna.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <random>

namespace qarpa {
namespace {

QList<QByteArray> Linhas(const QByteArray& bytes)
{
    QList<QByteArray> linhas = bytes.split('\n');
    linhas.removeLast();
    for (QByteArray& linha : linhas) linha.chop(1);
    return linhas;
}

// The lines as a writer would write them: line numbers from 1 and the
// accounting numbers of records 100 from `primeiroContabil`.
QByteArray Escreve(QList<QByteArray> linhas, qint64 primeiroContabil = 1)
{
    QByteArray bytes;
    qint64 contabil = primeiroContabil;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        QByteArray& linha = linhas[i];
        linha.replace(3, 10, QByteArray::number(i + 1).rightJustified(10, '0'));
        if (linha.startsWith("100")) linha.replace(25, 10, QByteArray::number(contabil++).rightJustified(10, '0'));
        bytes += linha + "\r\n";
    }
    return bytes;
}

struct Diferenca {
    DiferencaRegistro::Tipo tipo;
    QString registro;
    qint64 linhaEnviado;
    qint64 linhaNovo;
    QStringList campos;  // "NOME: enviado → novo"

    bool operator==(const Diferenca&) const = default;
};

void PrintTo(const Diferenca& d, std::ostream* saida)
{
    *saida << int(d.tipo) << " " << d.registro.toStdString() << " " << d.linhaEnviado << "/" << d.linhaNovo << " ["
           << d.campos.join("; ").toStdString() << "]";
}

class Comparacao : public ::testing::Test {
protected:
    QString grava(const QString& nome, const QByteArray& bytes)
    {
        QDir().mkpath(pasta.filePath(nome).section('/', 0, -2));
        QFile arquivo(pasta.filePath(nome));
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
        return arquivo.fileName();
    }

    ResultadoComparacao compara(const QString& enviado, const QString& novo, std::size_t memoria = 32 << 20)
    {
        diferencas.clear();
        contagens = 0;
        return ComparaArquivosExportacao(
            enviado, novo,
            {[this](const ResultadoComparacao&) { ++contagens; },
             [this](const DiferencaRegistro& d) {
                 QStringList campos;
                 for (const CampoDiferente& c : d.campos) campos << c.nome + ": " + c.enviado + " → " + c.novo;
                 diferencas.push_back({d.tipo, d.registro, d.linhaEnviado, d.linhaNovo, campos});
             }},
            memoria);
    }

    QTemporaryDir pasta;
    std::vector<Diferenca> diferencas;
    int contagens = 0;
};

using Tipo = DiferencaRegistro::Tipo;

TEST_F(Comparacao, AnEqualCopyIsEqualAndCounted)
{
    const QString enviado = grava("enviado/1QUADRIMESTRE.TXT", Esperado("1QUADRIMESTRE.TXT"));
    const ResultadoComparacao resultado =
        compara(enviado, grava("novo/1QUADRIMESTRE.TXT", Esperado("1QUADRIMESTRE.TXT")));
    ASSERT_EQ(resultado.estado, ResultadoComparacao::Estado::Comparados) << resultado.motivo.toStdString();
    EXPECT_TRUE(resultado.iguais());
    EXPECT_EQ(resultado.registrosEnviado, (std::array<qint64, 5>{1, 6, 7, 34, 1}));
    EXPECT_EQ(resultado.registrosNovo, resultado.registrosEnviado);
    EXPECT_EQ(contagens, 1);
    EXPECT_TRUE(diferencas.empty());
}

// A corrected amount, a journal line removed and another added: the lines
// between them are renumbered, which is counted, not listed.
TEST_F(Comparacao, OneChangedFieldOneLineAddedAndOneRemovedAreReportedExactly)
{
    const QList<QByteArray> original = Linhas(Esperado("1QUADRIMESTRE.TXT"));
    QList<QByteArray> corrigido = original;
    corrigido[24].replace(364, 15, "000000205000001");  // line 25, 0120 D: one cent more
    QByteArray novaLinha = original[46];                 // line 47, 0600 D, copied as a new entry
    novaLinha.replace(35, 8, "15042016");
    novaLinha.replace(364, 15, "000000000012345");
    corrigido.insert(40, novaLinha);   // becomes line 41
    corrigido.removeAt(19);            // line 20, 0100 C
    const QString enviado = grava("enviado/1QUADRIMESTRE.TXT", Escreve(original));
    const QString novo = grava("novo/1QUADRIMESTRE.TXT", Escreve(corrigido));

    for (const std::size_t memoria : {std::size_t(32) << 20, std::size_t(256)}) {
        SCOPED_TRACE(memoria);
        const ResultadoComparacao resultado = compara(enviado, novo, memoria);
        ASSERT_EQ(resultado.estado, ResultadoComparacao::Estado::Comparados) << resultado.motivo.toStdString();
        EXPECT_EQ(diferencas, (std::vector<Diferenca>{
                                  {Tipo::Alterado, "100", 25, 24, {"VALOR: 000000205000000 → 000000205000001"}},
                                  {Tipo::SoNoEnviado, "100", 20, 0, {}},
                                  {Tipo::SoNoNovo, "100", 0, 40, {}},
                              }));
        EXPECT_EQ(resultado.alterados, 1);
        EXPECT_EQ(resultado.soNoEnviado, 1);
        EXPECT_EQ(resultado.soNoNovo, 1);
        // Lines 21 to 40 of the file sent moved up one place (the changed one aside).
        EXPECT_EQ(resultado.renumerados, 19);
        EXPECT_EQ(resultado.registrosNovo[3], resultado.registrosEnviado[3]);
    }
}

// The same records in another order, with their numbers as a writer gives
// them, are the same records; sorting spills to disk with little memory.
TEST_F(Comparacao, TheOrderOfTheLinesDoesNotMatterAtAnyMemory)
{
    QList<QByteArray> linhas = Linhas(Esperado("BALANCOGERAL.TXT"));
    QList<QByteArray> invertidas = linhas;
    std::reverse(invertidas.begin() + 1, invertidas.end() - 1);
    std::stable_partition(invertidas.begin() + 1, invertidas.end() - 1,
                          [](const QByteArray& l) { return !l.startsWith("100"); });
    const QString enviado = grava("a/BALANCOGERAL.TXT", Escreve(linhas));
    const QString novo = grava("b/BALANCOGERAL.TXT", Escreve(invertidas));
    for (const std::size_t memoria : {std::size_t(32) << 20, std::size_t(256)}) {
        SCOPED_TRACE(memoria);
        const ResultadoComparacao resultado = compara(enviado, novo, memoria);
        ASSERT_EQ(resultado.estado, ResultadoComparacao::Estado::Comparados) << resultado.motivo.toStdString();
        EXPECT_TRUE(diferencas.empty());
        EXPECT_GT(resultado.renumerados, 0);
        EXPECT_FALSE(resultado.iguais());
    }
}

TEST_F(Comparacao, FilesOfAnotherPeriodOrEntityOrUnreadableAreNotCompared)
{
    using Estado = ResultadoComparacao::Estado;
    QByteArray retificadora = Esperado("1QUADRIMESTRE.TXT");
    retificadora.replace(35, 3, "998");
    QByteArray outraEntidade = Esperado("1QUADRIMESTRE.TXT");
    for (qsizetype inicio = TamanhoComFim; inicio < outraEntidade.size() - TamanhoComFim; inicio += TamanhoComFim)
        outraEntidade.replace(inicio + 15, 10, "0000009999");
    QByteArray cortado = Esperado("1QUADRIMESTRE.TXT");
    cortado.remove(20 * TamanhoComFim + 500, 1);
    QByteArray semRegistro000 = Esperado("1QUADRIMESTRE.TXT").mid(TamanhoComFim);

    const QString enviado = grava("enviado/1QUADRIMESTRE.TXT", Esperado("1QUADRIMESTRE.TXT"));
    struct Caso {
        const char* nome;
        QString novo;
        Estado estado;
        QString motivo;
    };
    const std::vector<Caso> casos = {
        {"the rectifying file of the period", grava("r/1QUADRIMESTRE.TXT", retificadora), Estado::Comparados, ""},
        {"another period", grava("p/2QUADRIMESTRE.TXT", Esperado("2QUADRIMESTRE.TXT")), Estado::PeriodosDiferentes,
         "períodos diferentes: o enviado é da referência 401 de 2016, o novo da referência 402 de 2016"},
        {"another entity", grava("e/1QUADRIMESTRE.TXT", outraEntidade), Estado::EntidadesDiferentes,
         "entidades diferentes (códigos do Tribunal): o enviado tem 0000001101, 0000001102, 0000001103, o novo 0000009999"},
        {"a line cut short", grava("c/1QUADRIMESTRE.TXT", cortado), Estado::Ilegivel,
         "1QUADRIMESTRE.TXT, linha 21: não é um registro de 1200 caracteres terminado em CR LF"},
        {"no record 000", grava("s/1QUADRIMESTRE.TXT", semRegistro000), Estado::Ilegivel,
         "1QUADRIMESTRE.TXT, linha 1: registro \"010\" na primeira linha, em vez do 000"},
        {"missing", pasta.filePath("nenhum/LOA.TXT"), Estado::Ilegivel, "não foi possível ler"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const ResultadoComparacao resultado = compara(enviado, caso.novo);
        EXPECT_EQ(resultado.estado, caso.estado);
        EXPECT_TRUE(caso.motivo.isEmpty() ? resultado.motivo.isEmpty() : resultado.motivo.startsWith(caso.motivo))
            << resultado.motivo.toStdString();
        EXPECT_EQ(contagens, caso.estado == Estado::Comparados ? 1 : 0);
    }
    // The rectifying file differs in its record 000 only.
    EXPECT_EQ(compara(enviado, casos[0].novo).alterados, 1);
    EXPECT_EQ(diferencas.front().campos, QStringList{"REFERENCIA: 401 → 998"});
}

// The sorting spills to the system's temporary folder: when it is full, the
// comparison stops with the reason, and leaves nothing there.
TEST_F(Comparacao, AFullTemporaryFolderStopsTheComparisonWithItsReason)
{
    const QString montagem = pasta.filePath("cheio");
    const teste::SistemaPequeno cheio(montagem, "64k");
    if (!cheio.montado()) GTEST_SKIP() << "cannot mount a small file system here";
    // Some 3,500 records: their keys take more than the 64 KB.
    QList<QByteArray> linhas = Linhas(Esperado("BALANCOGERAL.TXT"));
    QList<QByteArray> lancamentos;
    std::copy_if(linhas.begin(), linhas.end(), std::back_inserter(lancamentos),
                 [](const QByteArray& l) { return l.startsWith("100"); });
    const QByteArray registro999 = linhas.takeLast();
    for (int i = 0; i < 50; ++i) linhas += lancamentos;
    linhas << registro999;
    const QString enviado = grava("a/BALANCOGERAL.TXT", Escreve(linhas));
    const QString novo = grava("b/BALANCOGERAL.TXT", Escreve(linhas));

    const std::optional<QByteArray> temporaria =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    qputenv("TMPDIR", QFile::encodeName(montagem));
    const ResultadoComparacao resultado = compara(enviado, novo, 4096);
    if (temporaria)
        qputenv("TMPDIR", *temporaria);
    else
        qunsetenv("TMPDIR");
    EXPECT_EQ(resultado.estado, ResultadoComparacao::Estado::Ilegivel);
    EXPECT_TRUE(resultado.motivo.startsWith(QString::fromUtf8("Não foi possível gravar o arquivo temporário")))
        << resultado.motivo.toStdString();
    EXPECT_TRUE(QDir(montagem).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// Many runs merged back: in order, and equal items in the order they came.
TEST(OrdenacaoExterna, MergesRunsInOrderAndKeepsTheOrderOfEqualItems)
{
    struct Item {
        int chave;
        int ordem;
    };
    struct PorChave {
        bool operator()(const Item& a, const Item& b) const { return a.chave < b.chave; }
    };
    std::mt19937 gerador(29);
    for (const std::size_t memoria : {std::size_t(1) << 20, sizeof(Item) * 100}) {
        OrdenacaoExterna<Item, PorChave> ordenacao(memoria);
        for (int i = 0; i < 10000; ++i) ordenacao.acrescenta({int(gerador() % 500), i});
        ordenacao.ordena();
        EXPECT_EQ(ordenacao.corridas() > 0, memoria < (std::size_t(1) << 20));
        Item anterior{-1, -1}, item{};
        int lidos = 0;
        while (ordenacao.proximo(item)) {
            ASSERT_TRUE(anterior.chave < item.chave || (anterior.chave == item.chave && anterior.ordem < item.ordem));
            anterior = item;
            ++lidos;
        }
        EXPECT_EQ(lidos, 10000);
    }
}

}  // namespace
}  // namespace qarpa
