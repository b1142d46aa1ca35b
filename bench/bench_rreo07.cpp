// RREO annex 7 on a demo municipality with N payables carried over across
// 20 powers of ten organs each: the computation against isql running the
// same statements alone (one isql run, each statement timed by its
// statistics), the layout and PDF writing, and peak memory.
//   bench_rreo07 <payables> [demo folder]   (the folder is built when missing)
#include "common/Dialogos.h"
#include "config/AmbienteConfig.h"
#include "data/BaseDados.h"
#include "errors/AcoesAplicacao.h"
#include "reports/calculo/RREO07.h"
#include "reports/layouts/LayoutRREO07.h"
#include "reports/motor/Desenho.h"

#include "Silencioso.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdio>
#include <numeric>
#include <sys/resource.h>

using namespace qarpa;

namespace {

using bench::Silencioso;

// Passed to gera-demo as the number of powers in the demo.
constexpr int Poderes = 20;

// Prints the message under the program's name on stderr and ends the process with status 1.
[[noreturn]] void Falha(const QString& texto) {
    std::fprintf(stderr, "bench_rreo07: %s\n", qPrintable(texto));
    std::exit(1);
}

// getrusage's ru_maxrss is the peak for the whole process so far, in kB on Linux; it is never
// reset here, so it covers both computations, the layout and the PDF writing.
long PicoRssKb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// The RESTOS marker holds the requested count; any other content, or no marker, makes gera-demo
// build the folder again.
void GaranteDemo(const QString& pasta, int restos) {
    const QString marca = pasta + QStringLiteral("/RESTOS");
    QFile lida(marca);
    if (lida.open(QIODevice::ReadOnly) && lida.readAll().trimmed() == QByteArray::number(restos)) return;
    std::printf("building the demo with %d payables in %s\n", restos, qPrintable(pasta));
    if (QProcess::execute(QStringLiteral(QARPA_GERA_DEMO),
                          {pasta, QStringLiteral("2000"), QString::number(restos), QString::number(Poderes)}) != 0)
        Falha(QStringLiteral("gera-demo failed"));
    QFile escrita(marca);
    if (!escrita.open(QIODevice::WriteOnly)) Falha(QStringLiteral("cannot write %1").arg(marca));
    // The marker is written only after gera-demo succeeded.
    escrita.write(QByteArray::number(restos));
}

// isql runs the statements once on the embedded engine, rows to nowhere;
// its statistics give each statement's elapsed time.
std::vector<double> TemposIsql(const QString& banco, const std::vector<QString>& instrucoes, const QString& script) {
    QFile arquivo(script);
    if (!arquivo.open(QIODevice::WriteOnly)) Falha(QStringLiteral("cannot write %1").arg(script));
    // SET STATS ON makes isql print statistics after each statement, and the elapsed time is read
    // from them.
    arquivo.write("SET HEADING OFF;\nSET STATS ON;\n");
    for (const QString& instrucao : instrucoes) arquivo.write(instrucao.toUtf8() + ";\n");
    arquivo.close();
    QProcess processo;
    // isql-fb is looked up with no fallback; an empty path makes start fail, and waitForFinished
    // then returns false, which ends the run.
    processo.start(QStandardPaths::findExecutable(QStringLiteral("isql-fb")),
                   {"-q", "-ch", "UTF8", "-user", "SYSDBA", "-i", script, banco});
    if (!processo.waitForFinished(-1) || processo.exitCode() != 0)
        Falha(QStringLiteral("isql failed: %1").arg(QString::fromUtf8(processo.readAllStandardError())));
    std::vector<double> tempos;
    static const QRegularExpression decorrido(QStringLiteral("Elapsed time\\s*=\\s*([\\d.]+)"));
    for (auto achado = decorrido.globalMatch(QString::fromUtf8(processo.readAllStandardOutput())); achado.hasNext();)
        tempos.push_back(achado.next().captured(1).toDouble());
    // Only the last matches are kept, one per statement: nine matches for seven statements drop
    // the first two.
    if (tempos.size() < instrucoes.size()) Falha(QStringLiteral("isql gave no statistics"));
    tempos.erase(tempos.begin(), tempos.end() - qsizetype(instrucoes.size()));
    return tempos;
}

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform is forced, overriding any value the user set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    const QStringList argumentos = aplicacao.arguments();
    if (argumentos.size() < 2) Falha(QStringLiteral("usage: bench_rreo07 <payables> [demo folder]"));
    const int restos = argumentos[1].toInt();
    const QString pasta = QDir(argumentos.value(2, QStringLiteral("demo-rreo07"))).absolutePath();
    GaranteDemo(pasta, restos);
    const QString banco = pasta + QStringLiteral("/ARQ2016/MORV2016.FDB");
    const QString y1 = QStringLiteral("2015");
    const QString e = QStringLiteral("30.04.2016");
    // The same statements isql runs, for 2015 and an end date of 30.04.2016.
    const std::vector<QString> instrucoes = InstrucoesRREO07(y1, e);
    AmbienteConfig ambiente = AmbienteConfigPadrao();
    ambiente.pastaForcada = pasta;
    DefineAmbienteConfig(ambiente);
    CalculoRREO07 calculo;
    double tempoValidacao = 0;
    // The computation runs before and after isql: on a shared machine the
    // two give the spread of the measurement.
    auto calcula = [&] {
        Silencioso silencioso;
        TDM dm(silencioso, silencioso);
        dm.Conexao.Open();
        QElapsedTimer relogio;
        relogio.start();
        // Validation is timed on its own; a returned refusal message ends the run.
        if (const auto recusa = ValidaRREO07(dm.Conexao.anexo())) Falha(*recusa);
        tempoValidacao = relogio.elapsed() / 1000.0;
        relogio.restart();
        calculo = RESTOS_NRP_RP(dm.Conexao.anexo(), y1, e);
        const double tempo = relogio.elapsed() / 1000.0;
        dm.Conexao.Close();
        return tempo;
    };
    // Run before and after isql, with a new data module and connection each time.
    const double antes = calcula();
    const std::vector<double> isql = TemposIsql(banco, instrucoes, pasta + "/rreo07.sql");
    const double depois = calcula();
    // The first six times are the row list and the five value queries. isqlSete adds only the last
    // time to them, so it equals the total only when there are exactly seven statements.
    const double isqlSeis = std::accumulate(isql.begin(), isql.begin() + 6, 0.0);
    const double isqlSete = isqlSeis + isql.back();

    QElapsedTimer relogio;
    relogio.start();
    // Fixed legend strings stand for the municipality and the period; the time covers building
    // every page.
    const relatorio::Documento documento =
        DocumentoRREO07({QStringLiteral("MUNICÍPIO DE DEMONSTRAÇÃO"), QStringLiteral("PERIODO: 01/01/2016  até  30/04/2016"), y1},
                        calculo.linhas);
    const double tempoLayout = relogio.elapsed() / 1000.0;
    relogio.restart();
    relatorio::GravaPdf(documento, pasta + "/rreo07.pdf", QStringLiteral("RREO - Anexo VII"));
    const double tempoPdf = relogio.elapsed() / 1000.0;

    std::printf("payables: %d, lines: %zu, pages: %zu, statements: %zu, entries outside every line: %lld\n", restos,
                calculo.linhas.size(), documento.paginas.size(), instrucoes.size(), calculo.fora.lancamentos);
    std::printf("validation (2 statements):            %.3f s\n", tempoValidacao);
    std::printf("computation (7 statements + lookups): %.3f s before isql, %.3f s after\n", antes, depois);
    std::printf("isql, the row list and the 5 value queries: %.3f s  -> ratios %.2f, %.2f\n", isqlSeis,
                antes / isqlSeis, depois / isqlSeis);
    std::printf("isql, the same 7 statements:                %.3f s  -> ratios %.2f, %.2f\n", isqlSete,
                antes / isqlSete, depois / isqlSete);
    QStringList porInstrucao;
    for (double tempo : isql) porInstrucao << QString::number(tempo, 'f', 3);
    std::printf("isql per statement (s): %s\n", qPrintable(porInstrucao.join(QStringLiteral(", "))));
    std::printf("layout: %.3f s, PDF writing: %.3f s\n", tempoLayout, tempoPdf);
    // The peak since the process started, taken over all steps together.
    std::printf("peak RSS: %ld kB\n", PicoRssKb());
    return 0;
}
