// The export run on fixture databases: boxes, status rows, the accounting
// sequence across periods, record 000 and 999, cancel and failure.
#include "ExecucaoTeste.h"

#include "../../common/ImprimeQString.h"
#include "../../fixtures/SistemaPequeno.h"
#include "common/Excecoes.h"
#include "export/verificacao/VerificaArquivo.h"
#include "fixtures/ExecutaSqlTeste.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>

namespace qarpa::teste {
namespace {

using Execucao = ExecucaoTeste;

// The accounting sequence numbers of the 100 records of a file.
QList<qint64> SequenciasContabeis(const QStringList& linhas) {
    QList<qint64> numeros;
    for (const QString& linha : linhas)
        if (linha.startsWith("100")) numeros << linha.mid(25, 10).toLongLong();
    return numeros;
}

TEST_F(Execucao, EmptyEntityOrMissingFolderStopBeforeTheChecks) {
    EXPECT_EQ(exporta(ItemReferencia("401"), 1, [](ParametrosExportacao& p) { p.entidadeInformada = false; }),
              ResultadoExportacao::PreChecagemFalhou);
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0], (CaixaMensagem{QString::fromUtf8("Atenção"), "Selecione a Entidade!", Icone::Aviso}));

    EXPECT_EQ(exporta(ItemReferencia("401"), 1, [this](ParametrosExportacao& p) { p.pasta = destino + "/nao-existe"; }),
              ResultadoExportacao::PreChecagemFalhou);
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0], (CaixaMensagem{QString::fromUtf8("Atenção"),
                                                 QString::fromUtf8("Local onde o Arquivo será gerado Inexistente!"),
                                                 Icone::Aviso}));
    EXPECT_EQ(gravador.pastasPedidas, QStringList{QString::fromUtf8("Selecione onde o Arquivo será Gerado")});
    EXPECT_TRUE(gravador.memo.isEmpty());
}

TEST_F(Execucao, CleanPeriodReportsEachRecordTypeAndSucceeds) {
    EXPECT_EQ(exporta(ItemReferencia("401"), 0), ResultadoExportacao::Sucesso);
    EXPECT_TRUE(gravador.memo.isEmpty()) << gravador.memo.join("|").toStdString();
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0], (CaixaMensagem{"OK", "Arquivos Gerados com Sucesso!", Icone::Informacao}));
    EXPECT_EQ(gravador.status.first(), QString::fromUtf8("aberto 000 - Identificação das Informações"));
    EXPECT_EQ(gravador.status[1], "fechado 1 sucesso");
    EXPECT_EQ(gravador.status.mid(gravador.status.size() - 2),
              (QStringList{"aberto 999 - Indicador de Fim de Arquivo", "fechado 1 sucesso"}));

    const QStringList linhas = this->linhas("1QUADRIMESTRE.TXT");
    ASSERT_GE(linhas.size(), 3);
    EXPECT_TRUE(linhas.first().startsWith("0000000000001"));
    EXPECT_EQ(linhas.last(), "999" + QString::number(linhas.size()).rightJustified(10, '0') + QString(1186, ' ') + "*");
    for (const QString& linha : linhas) EXPECT_EQ(linha.size(), 1200);
    EXPECT_FALSE(QDir(destino).entryList(QDir::Files).join(" ").contains(".tmp-"));
}

TEST_F(Execucao, InconsistenciesStillReplaceTheFileAndEndWithTheErrorBox) {
    QFile anterior(destino + "/3QUADRIMESTRE.TXT");
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("antigo");
    anterior.close();
    // The city hall's authoriser keeps the term but loses the CPF the lines need.
    dm->SQL("UPDATE QARPA_CARGOS SET CPF = NULL WHERE CODIGO = 1");

    EXPECT_EQ(exporta(ItemReferencia("403"), 0), ResultadoExportacao::ComInconsistencias);
    EXPECT_FALSE(gravador.memo.filter(QString::fromUtf8("Ordenador não informado!")).isEmpty());
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0], (CaixaMensagem{"ERRO", "Existem Arquivos Gerados com Erro!", Icone::Erro}));
    EXPECT_FALSE(gravador.status.filter(" erro").isEmpty());
    EXPECT_TRUE(linhas("3QUADRIMESTRE.TXT").first().startsWith("000"));
}

// A lock row that earlier versions left ("SEQ") goes with the first run.
TEST_F(Execucao, AccountingSequenceContinuesAcrossTheFourMonthPeriods) {
    dm->SQL("INSERT INTO QARPA_PARAM (QUAD, UG) VALUES ('SEQ', '1')");
    qint64 anterior = 0;
    for (const char* codigo : {"901", "401", "402", "403"}) {
        SCOPED_TRACE(codigo);
        EXPECT_NE(exporta(ItemReferencia(codigo), 1), ResultadoExportacao::Falhou);
        const QList<qint64> numeros = SequenciasContabeis(linhas(DefinePeriodo(codigo, "2016", 1).nomeArquivo));
        ASSERT_FALSE(numeros.isEmpty());
        EXPECT_EQ(numeros.first(), anterior + 1);
        EXPECT_EQ(numeros.last(), anterior + numeros.size());
        anterior = numeros.last();
        EXPECT_EQ(sequenciaGravada(codigo, "1"), anterior);
    }
    // The year-end file starts its own numbering.
    EXPECT_NE(exporta(ItemReferencia("999"), 1), ResultadoExportacao::Falhou);
    EXPECT_EQ(SequenciasContabeis(linhas("BALANCOGERAL.TXT")).first(), 1);
    EXPECT_EQ(linhasSemPeriodo(), 0);
}

// Runs on two attachments of one database at once. While a 401 run holds
// the sequence (from before it read its starting number), runs of the chain
// it belongs to wait a bounded time and are refused, writing and storing
// nothing; the year-end file, which continues no other, goes on. Afterwards
// 402 continues the numbers of 401.
TEST_F(Execucao, RunsOfTheChainedPeriodsAtOnceWaitAndAreRefusedInsteadOfNumberingAlike) {
    GravadorExecucao outroGravador;
    TDM outro(outroGravador, outroGravador);
    const QString outroDestino = raiz.filePath("outra-saida");
    QDir().mkpath(outroDestino);
    struct Simultanea {
        const char* codigo;
        bool recusada;
        ResultadoExportacao resultado = ResultadoExportacao::Falhou;
        QString mensagem;
        std::chrono::steady_clock::duration espera{};
    };
    std::vector<Simultanea> simultaneas;
    for (const auto& [codigo, recusada] : {std::pair{"402", true}, std::pair{"401", true}, std::pair{"999", false}})
        simultaneas.push_back({codigo, recusada, ResultadoExportacao::Falhou, {}, {}});
    bool rodadas = false;
    gravador.cancela = [&](const QStringList& status) {
        if (rodadas || status.size() < 2) return false;  // once record 000 is written
        rodadas = true;
        for (Simultanea& s : simultaneas) {
            ParametrosExportacao parametros;
            parametros.itemReferencia = ItemReferencia(s.codigo);
            parametros.entidade = 1;
            parametros.pasta = outroDestino;
            parametros.dataGeracao = QDate(2016, 5, 10);
            outroGravador.caixas.clear();
            ExportacaoEvarda run(outro, outroGravador);
            run.esperaSequencia = std::chrono::seconds(2);
            const auto inicio = std::chrono::steady_clock::now();
            s.resultado = run.executa(parametros);
            s.espera = std::chrono::steady_clock::now() - inicio;
            s.mensagem = run.mensagemFinal();
        }
        return false;
    };

    EXPECT_EQ(exporta(ItemReferencia("401"), 1), ResultadoExportacao::Sucesso);
    ASSERT_TRUE(rodadas);
    for (const Simultanea& s : simultaneas) {
        SCOPED_TRACE(s.codigo);
        if (!s.recusada) {
            EXPECT_NE(s.resultado, ResultadoExportacao::Falhou) << s.mensagem.toStdString();
            continue;
        }
        EXPECT_EQ(s.resultado, ResultadoExportacao::Falhou);
        EXPECT_TRUE(s.mensagem.contains(QString::fromUtf8("Outra geração está em andamento com a sequência contábil "
                                                          "das Referências 901, 401, 402 e 403 da Entidade 1")))
            << s.mensagem.toStdString();
        EXPECT_TRUE(s.mensagem.contains(QString::fromUtf8("Nenhum arquivo foi gravado."))) << s.mensagem.toStdString();
        EXPECT_GE(s.espera, std::chrono::seconds(2));
        EXPECT_LT(s.espera, std::chrono::seconds(5));
        EXPECT_FALSE(QFile::exists(outroDestino + "/" + DefinePeriodo(s.codigo, "2016", 1).nomeArquivo));
    }
    EXPECT_EQ(sequenciaGravada("402", "1"), -1);
    const QList<qint64> de401 = SequenciasContabeis(linhas("1QUADRIMESTRE.TXT"));
    ASSERT_FALSE(de401.isEmpty());
    EXPECT_EQ(sequenciaGravada("401", "1"), de401.last());

    EXPECT_EQ(exporta(ItemReferencia("402"), 1), ResultadoExportacao::Sucesso);
    const QList<qint64> de402 = SequenciasContabeis(linhas("2QUADRIMESTRE.TXT"));
    ASSERT_FALSE(de402.isEmpty());
    EXPECT_EQ(de402.first(), de401.last() + 1);
    EXPECT_EQ(linhasSemPeriodo(), 0);
}

// A 402 run on an attachment of its own (in a thread of its own) started
// while a 401 run holds the sequence waits for its commit and continues the
// number 401 stored, never one read before. (Two attachments of one
// process: no page of the database is held by a stopped process here.)
TEST_F(Execucao, ARunOf402StartedWhile401HoldsTheSequenceContinuesTheNumber401Stored) {
    std::atomic<bool> terminou402 = false;
    ResultadoExportacao resultado402 = ResultadoExportacao::Falhou;
    QStringList memo402;
    std::thread de402;
    ExportacaoEvarda de401(*dm, gravador);
    de401.aoPassarPor = [&](PontoExecucao ponto) {
        if (ponto != PontoExecucao::SequenciaReservada) return;
        de402 = std::thread([&] {
            GravadorExecucao outroGravador;
            TDM outro(outroGravador, outroGravador);
            ExportacaoEvarda run(outro, outroGravador);
            run.esperaSequencia = std::chrono::seconds(60);
            ParametrosExportacao parametros;
            parametros.itemReferencia = ItemReferencia("402");
            parametros.entidade = 1;
            parametros.pasta = destino;
            parametros.dataGeracao = QDate(2016, 5, 10);
            resultado402 = run.executa(parametros);
            memo402 = outroGravador.memo;
            terminou402 = true;
        });
        std::this_thread::sleep_for(std::chrono::seconds(2));
        EXPECT_FALSE(terminou402) << "402 did not wait for 401";
    };
    ParametrosExportacao parametros;
    parametros.itemReferencia = ItemReferencia("401");
    parametros.entidade = 1;
    parametros.pasta = destino;
    parametros.dataGeracao = QDate(2016, 5, 10);
    EXPECT_EQ(de401.executa(parametros), ResultadoExportacao::Sucesso) << gravador.memo.join('\n').toStdString();
    ASSERT_TRUE(de402.joinable());
    de402.join();
    EXPECT_EQ(resultado402, ResultadoExportacao::Sucesso) << memo402.join('\n').toStdString();

    const QList<qint64> de401Numeros = SequenciasContabeis(linhas("1QUADRIMESTRE.TXT"));
    const QList<qint64> de402Numeros = SequenciasContabeis(linhas("2QUADRIMESTRE.TXT"));
    ASSERT_FALSE(de401Numeros.isEmpty());
    ASSERT_FALSE(de402Numeros.isEmpty());
    EXPECT_EQ(sequenciaGravada("401", "1"), de401Numeros.last());
    EXPECT_EQ(de402Numeros.first(), de401Numeros.last() + 1);
    EXPECT_EQ(linhasSemPeriodo(), 0);
}

// A number stored by some other program that the ten-digit field cannot
// hold is an inconsistency; the numbering starts again at 1, digits only.
TEST_F(Execucao, ImpossibleStoredSequenceIsAnInconsistencyNamingPeriodAndEntity) {
    dm->SQL("INSERT INTO QARPA_PARAM (QUAD, UG, SEQUENCIA) VALUES ('401', '1', -10)");
    EXPECT_EQ(exporta(ItemReferencia("402"), 1), ResultadoExportacao::ComInconsistencias);
    EXPECT_TRUE(gravador.memo.contains(QString::fromUtf8(
        "Sequência contábil gravada impossível (\"-10\") para a Referência 401 e a Entidade 1 (QARPA_PARAM): a "
        "numeração recomeça em 1.")))
        << gravador.memo.join('\n').toStdString();
    const QList<qint64> numeros = SequenciasContabeis(linhas("2QUADRIMESTRE.TXT"));
    ASSERT_FALSE(numeros.isEmpty());
    EXPECT_EQ(numeros.first(), 1);
    for (const QString& linha : linhas("2QUADRIMESTRE.TXT")) {
        if (linha.startsWith("100")) {
            EXPECT_FALSE(linha.mid(25, 10).contains('-')) << linha.toStdString();
        }
    }
    EXPECT_EQ(sequenciaGravada("402", "1"), numeros.size());
}

TEST_F(Execucao, ConsolidatedFileKeepsItsSequenceUnderUgZero) {
    dm->SQL("INSERT INTO QARPA_PARAM (QUAD, UG, SEQUENCIA) VALUES ('401', '1', 500)");
    EXPECT_EQ(exporta(ItemReferencia("402"), 0), ResultadoExportacao::Sucesso);
    const QList<qint64> numeros = SequenciasContabeis(linhas("2QUADRIMESTRE.TXT"));
    ASSERT_FALSE(numeros.isEmpty());
    EXPECT_EQ(numeros.first(), 1) << "no stored 401 for the consolidated choice";
    EXPECT_EQ(sequenciaGravada("402", "0"), numeros.size());
    EXPECT_EQ(sequenciaGravada("402", "1"), -1);

    // A rerun replaces the stored number instead of adding a row.
    dm->SQL("INSERT INTO QARPA_PARAM (QUAD, UG, SEQUENCIA) VALUES ('401', '0', 40)");
    EXPECT_EQ(exporta(ItemReferencia("402"), 0), ResultadoExportacao::Sucesso);
    EXPECT_EQ(sequenciaGravada("402", "0"), 40 + numeros.size());
}

TEST_F(Execucao, Record000CarriesAmendingCodeDeclarationDigitsRunDateAndSphere) {
    dm->SQL("UPDATE CADCLI SET EMPRESA = 2");
    EXPECT_EQ(exporta(ItemReferencia("401"), 1,
                      [](ParametrosExportacao& p) {
                          p.retificadora = true;
                          p.declaracao = "AB-12.34/5678 901234|567";
                          p.dataGeracao = QDate(2016, 9, 7);
                      }),
              ResultadoExportacao::Sucesso);
    const QString r000 = linhas("1QUADRIMESTRE.TXT").value(0);
    EXPECT_EQ(r000.left(66), QString("0000000000001 20160001872 BAL201600998") + "07092016" + "00000012345678901234");
    EXPECT_EQ(r000.mid(66), QString(1133, ' ') + "*");
}

struct CasoGeracao {
    int ano;
    const char* referencia;
    const char* inicio;  // the first 36 characters of record 000 up to the period
};

void PrintTo(const CasoGeracao& caso, std::ostream* saida) { *saida << caso.ano << "/" << caso.referencia; }

class GeracaoRegistro000 : public ExecucaoTeste, public ::testing::WithParamInterface<CasoGeracao> {};

TEST_P(GeracaoRegistro000, FollowsTheYearAndThePeriod) {
    const CasoGeracao& caso = GetParam();
    recria(caso.ano);
    EXPECT_EQ(exporta(ItemReferencia(caso.referencia), 1), ResultadoExportacao::Sucesso) << gravador.memo.join("|").toStdString();
    const QString r000 = linhas(DefinePeriodo(caso.referencia, "2016", 1).nomeArquivo).value(0);
    EXPECT_EQ(r000.size(), 1200);
    EXPECT_TRUE(r000.startsWith(caso.inicio)) << r000.left(40).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Anos, GeracaoRegistro000,
    ::testing::Values(CasoGeracao{2015, "901", "0000000000001 20151871 BAL200801901"},
                      CasoGeracao{2015, "401", "0000000000001 20150001871 BAL201500401"},
                      CasoGeracao{2016, "401", "0000000000001 20160001871 BAL201600401"},
                      CasoGeracao{2017, "401", "0000000000001 20170001871 BAL201700401"}));

TEST_F(Execucao, CancelDuringTheRunKeepsThePartialOutputAndStoresNoSequence) {
    QFile anterior(destino + "/2QUADRIMESTRE.TXT");
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("entregue antes");
    anterior.close();
    // The user presses "Cancelar" once record 010 is done.
    gravador.cancela = [](const QStringList& status) { return status.size() >= 4; };

    EXPECT_EQ(exporta(ItemReferencia("402"), 1), ResultadoExportacao::Falhou);

    ASSERT_EQ(gravador.caixas.size(), 1u);
    const QString incompleto = destino + "/2QUADRIMESTRE.TXT.incompleto";
    EXPECT_EQ(gravador.caixas[0].titulo, "Erro");
    EXPECT_EQ(gravador.caixas[0].icone, Icone::Erro);
    EXPECT_TRUE(gravador.caixas[0].texto.startsWith(
        QString::fromUtf8("Erro na Geração dos Arquivos!\r\rDescrição do Erro: Geração cancelada pelo usuário.\r\r")));
    EXPECT_TRUE(gravador.caixas[0].texto.contains(incompleto));
    EXPECT_EQ(gravador.status.last(), "falhou");

    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), "entregue antes");
    EXPECT_TRUE(QFile::exists(incompleto));
    EXPECT_EQ(QDir(destino).entryList(QDir::Files).size(), 2) << "no temporary file left";
    EXPECT_EQ(sequenciaGravada("402", "1"), -1);
}

// Cancelled while record 100 is written in blocks and the file's check
// follows: every line written so far stays in the partial output, whole and
// in order, and nothing of the check reaches the memo.
TEST_F(Execucao, CancelWhileTheJournalIsWrittenKeepsEveryLineWrittenSoFar) {
    multiplicaLancamentos(10);
    // Once the file under its temporary name has grown past two blocks, a
    // hundred more lines are written, still short of a block, and then the
    // user presses "Cancelar" (the run asks before each line).
    constexpr qint64 doisBlocos = 2 << 20;
    constexpr int maisLinhas = 100;
    qint64 noDisco = -1;
    int perguntas = 0;
    gravador.cancela = [&](const QStringList&) {
        if (noDisco < 0) {
            const QFileInfoList temporarios = QDir(destino).entryInfoList({"2QUADRIMESTRE.TXT.tmp-*"}, QDir::Files);
            if (temporarios.isEmpty() || temporarios.front().size() < doisBlocos) return false;
            noDisco = temporarios.front().size();
        }
        return ++perguntas > maisLinhas;
    };

    EXPECT_EQ(exporta(ItemReferencia("402"), 1), ResultadoExportacao::Falhou);

    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_TRUE(gravador.caixas[0].texto.contains(QString::fromUtf8("Geração cancelada pelo usuário."))) << gravador.caixas[0].texto.toStdString();
    const QStringList parcial = linhas("2QUADRIMESTRE.TXT.incompleto");
    EXPECT_EQ(parcial.size(), noDisco / (TamanhoRegistro + 2) + maisLinhas);
    // Checked under its final name, the partial output lacks only its end.
    QTemporaryDir copia;
    const QString nome = copia.filePath("2QUADRIMESTRE.TXT");
    ASSERT_TRUE(QFile::copy(destino + "/2QUADRIMESTRE.TXT.incompleto", nome));
    QStringList problemas;
    EXPECT_TRUE(VerificaArquivoExportacao(nome, "402", [&](const ProblemaArquivo& p) {
                    problemas << TextoProblema(p);
                }).lido);
    EXPECT_EQ(problemas, QStringList{QString::fromUtf8("linha %1, registro 100: o arquivo não termina com o registro 999")
                                         .arg(parcial.size())});
    EXPECT_EQ(sequenciaGravada("402", "1"), -1);
}

// The disk fills up in the middle of record 100: the run fails naming the
// full disk, keeps what fitted, and the check that followed the file is
// dropped.
TEST_F(Execucao, AFullDiskWhileTheJournalIsWrittenFailsAndKeepsWhatFitted) {
    multiplicaLancamentos(10);
    const QString montagem = raiz.filePath("cheio");
    const SistemaPequeno cheio(montagem, "2m");
    if (!cheio.montado()) GTEST_SKIP() << "cannot mount a small file system here";

    EXPECT_EQ(exporta(ItemReferencia("402"), 1, [&](ParametrosExportacao& p) { p.pasta = montagem; }),
              ResultadoExportacao::Falhou);

    ASSERT_EQ(gravador.caixas.size(), 1u);
    const QString texto = gravador.caixas[0].texto;
    const QString incompleto = montagem + "/2QUADRIMESTRE.TXT.incompleto";
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Não foi possível gravar o arquivo %1/2QUADRIMESTRE.TXT: não há espaço "
                                                 "no disco.")
                                   .arg(montagem)))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("O arquivo incompleto foi mantido em ") + incompleto)) << texto.toStdString();
    QFile parcial(incompleto);
    ASSERT_TRUE(parcial.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhasParciais = parcial.readAll().split('\n');
    ASSERT_GT(linhasParciais.size(), 1000);
    EXPECT_TRUE(linhasParciais.front().startsWith("000"));
    // Whole lines numbered one after another: no block went in twice.
    for (qsizetype i = 0; i + 1 < linhasParciais.size(); ++i)
        ASSERT_EQ(linhasParciais[i].mid(3, 10).toLongLong(), i + 1) << "line " << i + 1;
    EXPECT_EQ(QDir(montagem).entryList(QDir::Files), QStringList{"2QUADRIMESTRE.TXT.incompleto"});
    EXPECT_EQ(sequenciaGravada("402", "1"), -1);
}

// A whole run whose file is several write blocks long and whose record 100
// goes to its temporary file in more than one stretch before being written
// in group order: every line comes out once, whole and in order, and the
// check that follows the file while it is written finds nothing (exporta()
// asserts that). The temporary file is watched in a folder of its own: a
// size seen before the last one means a stretch written during the fetch.
TEST_F(Execucao, AJournalLongerThanAWriteBlockAndASpillStretchComesOutWholeAndInOrder) {
    ASSERT_EQ(exporta(ItemReferencia("402"), 1), ResultadoExportacao::Sucesso);
    const qsizetype antes = SequenciasContabeis(linhas("2QUADRIMESTRE.TXT")).size();
    constexpr int dobras = 13;
    multiplicaLancamentos(dobras);
    const QString temporarios = raiz.filePath("tmp");
    QDir().mkpath(temporarios);
    const QByteArray tmpdirAntes = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporarios));
    QSet<qint64> tamanhosVistos;
    gravador.cancela = [&](const QStringList&) {
        if (tamanhosVistos.size() >= 2) return false;
        // The file may have no name in the folder: it is found among the open descriptors.
        const QDir descritores("/proc/self/fd");
        for (const QString& numero : descritores.entryList(QDir::Files | QDir::System)) {
            const QFileInfo descritor(descritores.filePath(numero));
            if (descritor.symLinkTarget().startsWith(temporarios + "/") && descritor.size() > 0)
                tamanhosVistos.insert(descritor.size());
        }
        return false;
    };

    const ResultadoExportacao resultado = exporta(ItemReferencia("402"), 1);
    qputenv("TMPDIR", tmpdirAntes);
    EXPECT_EQ(resultado, ResultadoExportacao::Sucesso) << gravador.memo.join('\n').toStdString();
    EXPECT_GE(tamanhosVistos.size(), 2) << "record 100 never left memory before its end";

    const QStringList linhas = this->linhas("2QUADRIMESTRE.TXT");
    EXPECT_GT(QFileInfo(destino + "/2QUADRIMESTRE.TXT").size(), 2 << 20);
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        ASSERT_EQ(linhas[i].size(), TamanhoRegistro) << "line " << i + 1;
        ASSERT_EQ(linhas[i].mid(3, 10).toLongLong(), i + 1) << "line " << i + 1;
    }
    const QList<qint64> numeros = SequenciasContabeis(linhas);
    EXPECT_EQ(numeros.size(), antes << dobras);
    // Each journal line is there as many times as it was doubled: none read
    // back from the wrong place. The numbers are set aside.
    QHash<QString, qint64> vezes;
    for (const QString& linha : linhas)
        if (linha.startsWith("100")) ++vezes[linha.left(3) + linha.mid(13, 12) + linha.mid(35)];
    for (auto vez = vezes.cbegin(); vez != vezes.cend(); ++vez)
        EXPECT_EQ(vez.value() % (qint64(1) << dobras), 0) << vez.key().left(200).toStdString();
    for (qsizetype i = 0; i < numeros.size(); ++i) ASSERT_EQ(numeros[i], i + 1) << "record 100 number " << i + 1;
}

// The new file and the stored number change together. The commit fails
// here because the connection is shut down from inside it: a commit
// trigger that ends its own attachment through another one.
TEST_F(Execucao, FailedCommitPutsTheEarlierFileBackAndSaysSo) {
    for (const bool haviaAnterior : {true, false}) {
        SCOPED_TRACE(haviaAnterior ? "earlier file" : "no earlier file");
        recria(2016);
        QDir(destino).removeRecursively();
        QDir().mkpath(destino);
        ExecutaSqlTeste(bancos.host, QStringLiteral(R"(
SET TERM ^;
CREATE TRIGGER FALHA_NA_CONFIRMACAO ON TRANSACTION COMMIT AS
BEGIN
  IF (EXISTS (SELECT 1 FROM QARPA_PARAM WHERE QUAD = '402')) THEN
    EXECUTE STATEMENT 'DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ' || CURRENT_CONNECTION
      ON EXTERNAL '%1' AS USER 'SYSDBA' PASSWORD 'x';
END^
SET TERM ;^
COMMIT;)").arg(bancos.host));
        const QString final = destino + "/2QUADRIMESTRE.TXT";
        if (haviaAnterior) {
            QFile anterior(final);
            ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
            anterior.write("entregue antes");
        }

        EXPECT_EQ(exporta(ItemReferencia("402"), 1), ResultadoExportacao::Falhou);

        ASSERT_EQ(gravador.caixas.size(), 1u);
        const QString texto = gravador.caixas[0].texto;
        EXPECT_TRUE(texto.startsWith(QString::fromUtf8("Erro na Geração dos Arquivos!\r\rDescrição do Erro: "))) << texto.toStdString();
        EXPECT_TRUE(texto.endsWith(QString::fromUtf8(" O número sequencial contábil não foi gravado."))) << texto.toStdString();
        const QString novo = final + ".incompleto";
        EXPECT_TRUE(linhas("2QUADRIMESTRE.TXT.incompleto").last().startsWith("999"));
        if (haviaAnterior) {
            EXPECT_TRUE(texto.contains(QString::fromUtf8("O arquivo anterior foi restaurado em %1; o novo conteúdo foi "
                                                         "mantido em %2.").arg(final, novo)))
                << texto.toStdString();
            QFile anterior(final);
            ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
            EXPECT_EQ(anterior.readAll(), "entregue antes");
        } else {
            EXPECT_TRUE(texto.contains(QString::fromUtf8("O arquivo %1 não foi criado; o novo conteúdo foi mantido em %2.")
                                           .arg(final, novo)))
                << texto.toStdString();
            EXPECT_FALSE(QFile::exists(final));
        }
        EXPECT_EQ(QDir(destino).entryList(QDir::Files).size(), haviaAnterior ? 2 : 1) << "nothing else left";
        try {
            dm->Conexao.Close();
        } catch (const Erro&) {
            // The attachment was shut down: nothing is left to detach.
        }
        EXPECT_EQ(sequenciaGravada("402", "1"), -1);
        EXPECT_EQ(linhasSemPeriodo(), 0);
    }
}

TEST_F(Execucao, FailureBeforeTheFileExistsNamesNoPartialOutput) {
    dm->SQL("UPDATE CADCLI SET MEXER = '16'");
    EXPECT_EQ(exporta(ItemReferencia("401"), 1), ResultadoExportacao::Falhou);
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].texto,
              QString::fromUtf8("Erro na Geração dos Arquivos!\r\rDescrição do Erro: '16' is not a valid year\r\rNenhum "
                                "arquivo foi gravado. O número sequencial contábil não foi gravado."));
    EXPECT_TRUE(QDir(destino).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(gravador.status.isEmpty()) << "no status row to mark";
}

}  // namespace
}  // namespace qarpa::teste
