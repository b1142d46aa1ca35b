// Measures the map of laws and decrees, the transfers report and RREO annex 7
// on a demo with volume (1,000,000 payments, 10,000 decrees by default), as
// the report windows run them: the computation (its statements on an
// attachment of their own), the layout, the PDF writing and the time from
// the computation's end to the first page drawn in the preview, each with
// the process's peak memory and what stays once it is done; each
// computation against its statements run alone by isql in the same run, and
// the writing of its spreadsheet (CSV and workbook) against the computation. The
// map's PDF is also written as before the closing rule of its pages and
// both are compared with pdftotext and pdffonts (PDFs left in the demo folder).
//   QT_QPA_PLATFORM=offscreen bench_relatorios [payments] [decrees] [demo folder]   (built when missing)
#include "common/Dialogos.h"
#include "config/AmbienteConfig.h"
#include "data/BaseDados.h"
#include "errors/AcoesAplicacao.h"
#include "data/firebird/Conexao.h"
#include "reports/calculo/ExecucaoRREO07.h"
#include "reports/calculo/MapaLeisDecretos.h"
#include "reports/calculo/Repasses.h"
#include "reports/janelas/PreviaRelatorio.h"
#include "reports/janelas/VistaPaginas.h"
#include "reports/layouts/LayoutMapaLeisDecretos.h"
#include "reports/layouts/LayoutRepasses.h"
#include "reports/layouts/LayoutRREO07.h"
#include "reports/motor/Desenho.h"
#include "reports/planilha/PlanilhasRelatorios.h"

#include "Silencioso.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QApplication>
#include <QTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>
#include <fstream>
#include <functional>

using namespace qarpa;
using namespace qarpa::relatorio;

namespace {

using bench::Silencioso;

// Prints the message under the program's name on stderr and ends the process with status 1, so a
// failed step never leaves partial figures behind it.
[[noreturn]] void Falha(const QString& texto)
{
    std::fprintf(stderr, "bench_relatorios: %s\n", qPrintable(texto));
    std::exit(1);
}

// Prefers isql-fb when it is on PATH and otherwise falls back to plain isql, leaving that name to
// be resolved when the process starts.
QString Isql()
{
    return QStandardPaths::findExecutable(QStringLiteral("isql-fb")).isEmpty() ? QStringLiteral("isql")
                                                                               : QStringLiteral("isql-fb");
}

// Runs a script with isql, output to /dev/null; seconds.
double RodaIsql(const QString& banco, const QString& script)
{
    // The script lives in a temporary directory that is removed when temp leaves scope, which is
    // after isql has finished reading it.
    QTemporaryDir temp;
    QFile arquivo(temp.filePath(QStringLiteral("script.sql")));
    if (!arquivo.open(QIODevice::WriteOnly)) Falha(QStringLiteral("cannot write the isql script"));
    arquivo.write(script.toUtf8());
    arquivo.close();
    QProcess processo;
    // Rows go to /dev/null, so the time covers the engine's work and not the printing of results.
    processo.setStandardOutputFile(QStringLiteral("/dev/null"));
    QElapsedTimer relogio;
    relogio.start();
    // -b stops the script at the first error, so a failing statement gives a nonzero exit status
    // and ends the run through Falha; -ch UTF8 matches the toUtf8 encoding of the script.
    processo.start(Isql(), {QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-ch"), QStringLiteral("UTF8"),
                            QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-i"), arquivo.fileName(),
                            banco});
    // waitForFinished(-1) waits with no timeout; a process that cannot start also returns false
    // here and ends the run.
    if (!processo.waitForFinished(-1) || processo.exitCode() != 0)
        Falha(QStringLiteral("isql failed: %1").arg(QString::fromUtf8(processo.readAllStandardError())));
    // The clock starts before the process is launched, so the figure also includes isql's own
    // start-up and attachment, not only the statements.
    return relogio.elapsed() / 1000.0;
}

// The statement with its parameters written in as literals.
QString ComLiterais(const ConsultaRelatorio& consulta)
{
    // Matches dd/mm/yyyy parameters, which are rewritten with dots, e.g. "31/12/2016" becomes
    // '31.12.2016'; any other value is quoted as it stands.
    static const QRegularExpression data(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d{4})$"));
    QString sql;
    // Each '?' takes the next parameter in order; at() throws if the statement holds more '?' than
    // parameters, and every '?' counts, even one inside a quoted string.
    std::size_t parametro = 0;
    for (const QChar caractere : consulta.sql) {
        if (caractere != QLatin1Char('?')) {
            sql += caractere;
            continue;
        }
        // A parameter with no value (nullopt) is written as an empty quoted literal, not as NULL.
        const QString valor = consulta.parametros.at(parametro++).value_or(QString());
        const QRegularExpressionMatch partes = data.match(valor);
        sql += QLatin1Char('\'') +
               (partes.hasMatch() ? partes.captured(1) + '.' + partes.captured(2) + '.' + partes.captured(3) : valor) +
               QLatin1Char('\'');
    }
    // Each statement ends with ";\n" so that isql runs it as its own statement.
    return sql + QStringLiteral(";\n");
}

// The text in antes goes after SET HEADING OFF and before the statements, so whatever it holds
// runs first in the same isql session.
QString Script(const std::vector<ConsultaRelatorio>& consultas, const QString& antes = {})
{
    QString script = QStringLiteral("SET HEADING OFF;\n") + antes;
    for (const ConsultaRelatorio& consulta : consultas) script += ComLiterais(consulta);
    return script;
}

// The transfers' month statements as the original report sends them: one a
// month, eight sub-selects each.
QString ScriptMesAMes()
{
    // The eight conditions in column order C0 to C7; the last one takes every tipo_tce that none
    // of the other seven names.
    static const std::array<const char*, 8> condicoes = {
        "AND TRD.tipo_tce = 2 ", "AND TRD.tipo_tce = 4 ", "AND TRD.tipo_tce = 6 ", "AND TRD.tipo_tce = 3 ",
        "AND TRD.tipo_tce = 5 ", "AND TRD.tipo_tce = 10 ", "AND TRD.tipo_tce = 7 ",
        "AND TRD.tipo_tce NOT IN (1,2,3,4,5,6,7,10)   "};
    QString script = QStringLiteral("SET HEADING OFF;\n");
    for (int mes = 1; mes <= 12; ++mes) {
        // The month is padded to two digits, e.g. 3 becomes "03".
        const QString mm = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
        script += QStringLiteral("SELECT 'M' AS MES, B.CODAUDESP||'-'||B.NOME AS ORGAO_ENTIDADE");
        for (int coluna = 0; coluna < 8; ++coluna)
            script += QStringLiteral(
                          ", COALESCE((SELECT COALESCE(SUM(Z.VAPAG),0) FROM VIEWVAPAG Z  INNER JOIN DESPES Y ON "
                          "Y.PKEMP = Z.PKEMP  INNER JOIN DESDIS W ON W.FICHA = Y.FICHA  INNER JOIN TRANSFENTIDADE "
                          "TRANSF ON TRANSF.transfentidade = Y.transfentidade  INNER JOIN TABEMPRESA TRO ON "
                          "TRO.EMPRESA = TRANSF.entidadeorigem   INNER JOIN TABEMPRESA TRD ON TRD.EMPRESA = "
                          "TRANSF.entidadedestino  WHERE W.BALCO LIKE '3237%' AND TRO.tipo_tce = 1 %1AND "
                          "EXTRACT(MONTH FROM Z.DTPAG) = '%2' AND EXTRACT(MONTH FROM Z.DTPAG) <= '%2'),0) AS C%3")
                          .arg(condicoes[coluna], mm)
                          .arg(coluna);
        // The statement is closed once per month, which gives twelve statements, each over the
        // organs with TIPO_TCE = 1.
        script += QStringLiteral(" FROM CADCLI A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA WHERE B.TIPO_TCE = 1;\n");
    }
    return script;
}

// The VOLUME marker holds "payments decrees", e.g. "1000000 10000". When it matches the request
// the existing demo is reused; otherwise the demo is built again and the volume script is loaded.
void GaranteDemo(const QString& pasta, int pagamentos, int decretos)
{
    const QByteArray medida = QByteArray::number(pagamentos) + ' ' + QByteArray::number(decretos);
    const QString marca = pasta + QStringLiteral("/VOLUME");
    QFile lida(marca);
    if (lida.open(QIODevice::ReadOnly) && lida.readAll().trimmed() == medida) return;
    std::printf("building the demo with %d payments and %d decrees in %s\n", pagamentos, decretos, qPrintable(pasta));
    // gera-demo is run with the folder and "2000"; a nonzero exit status ends the run.
    if (QProcess::execute(QStringLiteral(QARPA_GERA_DEMO), {pasta, QStringLiteral("2000")}) != 0)
        Falha(QStringLiteral("gera-demo failed"));
    QFile modelo(QStringLiteral(QARPA_VOLUME_SQL));
    if (!modelo.open(QIODevice::ReadOnly)) Falha(QStringLiteral("cannot read %1").arg(modelo.fileName()));
    QString script = QString::fromUtf8(modelo.readAll());
    // The number of commitments is a hundredth of the payments, with at least 10: 1,000,000
    // payments give 10,000, and 500 give max(10, 5) = 10.
    script.replace(QStringLiteral("@PAGAMENTOS@"), QString::number(pagamentos))
        .replace(QStringLiteral("@COMPROMISSOS@"), QString::number(std::max(10, pagamentos / 100)))
        .replace(QStringLiteral("@DECRETOS@"), QString::number(decretos));
    // Loading the volume is timed and printed, but this time is kept apart from every report
    // figure.
    const double carga = RodaIsql(pasta + QStringLiteral("/ARQ2016/MORV2016.FDB"), script);
    std::printf("volume loaded in %.1f s\n", carga);
    // The marker is written only after the load has succeeded, so an interrupted build is redone
    // on the next run.
    QFile escrita(marca);
    if (!escrita.open(QIODevice::WriteOnly)) Falha(QStringLiteral("cannot write %1").arg(marca));
    escrita.write(medida);
}

// Wall-clock seconds of one call, to the millisecond.
template <typename Calculo>
double Cronometra(Calculo calculo)
{
    QElapsedTimer relogio;
    relogio.start();
    calculo();
    return relogio.elapsed() / 1000.0;
}


// Resident memory in kB as /proc/self/status tells it: "VmRSS" now,
// "VmHWM" the peak since the last reset.
long MemoriaKb(const char* chave)
{
    // The figures come from Linux's /proc/self/status, in kB.
    std::ifstream status("/proc/self/status");
    std::string linha;
    // The colon keeps one key from matching a longer key that starts with it. stol skips the
    // spaces and stops at " kB"; a key that is not found gives -1.
    const std::string prefixo = std::string(chave) + ":";
    while (std::getline(status, linha))
        if (linha.rfind(prefixo, 0) == 0) return std::stol(linha.substr(prefixo.size()));
    return -1;
}

void ZeraPico()
{
    // Writing 5 to clear_refs resets the peak resident size (VmHWM) to the current size, so the
    // next VmHWM reading covers only the step that follows.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The process's processor time, every thread: on a shared machine the wall
// clock also counts the time the others took.
double SegundosProcessador()
{
    // User time plus system time of every thread. Seconds and microseconds are summed apart, then
    // joined into one figure.
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) + double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

// One step's figures: wall seconds, processor seconds, and resident kB before the step, at its
// peak and after it.
struct Medida {
    double segundos = 0;
    double processador = 0;
    long antesKb = 0;
    long picoKb = 0;
    long depoisKb = 0;
};

// antesKb is read before the peak is reset, so the difference between depoisKb and antesKb is the
// memory the step kept.
Medida Mede(const std::function<void()>& passo)
{
    Medida medida;
    medida.antesKb = MemoriaKb("VmRSS");
    ZeraPico();
    const double processador = SegundosProcessador();
    medida.segundos = Cronometra(passo);
    medida.processador = SegundosProcessador() - processador;
    medida.picoKb = MemoriaKb("VmHWM");
    medida.depoisKb = MemoriaKb("VmRSS");
    return medida;
}

// From the call until the preview has drawn its first page; then it closes.
// The seconds to the first page and the memory while it is open.
Medida PrimeiraPagina(relatorio::Documento documento, int zoom, const QString& titulo, Silencioso& silencioso)
{
    // The watcher below can only fire while an event loop runs, that is, inside MostraPrevia; if
    // no preview with drawings appears, segundos stays 0.
    Medida medida;
    medida.antesKb = MemoriaKb("VmRSS");
    ZeraPico();
    const double processador = SegundosProcessador();
    QElapsedTimer relogio;
    relogio.start();
    QTimer vigia;
    // Checks every millisecond for a modal PreviaRelatorio. While there is none, or it has drawn
    // nothing yet, the tick returns and waits for the next one.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* previa = qobject_cast<PreviaRelatorio*>(QApplication::activeModalWidget());
        if (!previa || previa->vista().desenhos().empty()) return;
        vigia.stop();
        medida.segundos = relogio.elapsed() / 1000.0;
        medida.processador = SegundosProcessador() - processador;
        // Closing the preview lets MostraPrevia return. The peak is read after that, so it spans
        // the time the preview was open, and the after figure shows what remained once it closed.
        previa->reject();
    });
    vigia.start(1);
    // The document is moved into the preview, which is opened with no parent widget.
    MostraPrevia(std::move(documento), zoom, titulo, silencioso, nullptr);
    medida.picoKb = MemoriaKb("VmHWM");
    medida.depoisKb = MemoriaKb("VmRSS");
    return medida;
}

// kB are turned into MB by integer division, e.g. 524288 kB prints as 512.
void Linha(const char* nome, const Medida& medida, const QString& extra = {})
{
    std::printf("  %-20s %7.2f s (cpu %6.2f s)   memory %4ld -> peak %4ld -> %4ld MB  %s\n", nome, medida.segundos,
                medida.processador, medida.antesKb / 1024, medida.picoKb / 1024, medida.depoisKb / 1024, qPrintable(extra));
}

// Returns the program's standard output; a program that does not finish or exits nonzero ends the
// run.
QString Executa(const QString& programa, const QStringList& argumentos)
{
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(-1) || processo.exitCode() != 0) Falha(programa + QStringLiteral(" failed"));
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// One report as its window runs it, with its figures printed.
struct Execucao {
    // Printed as the heading of the report's block of figures.
    const char* nome;
    std::function<void(fb::Conexao&)> calcula;  // on an attachment of its own
    std::function<relatorio::Documento()> monta;
    QString titulo;
    // The zoom the preview opens with.
    int zoom;
    // Seconds isql took for the same statements, used as the divisor of the computation's ratio.
    double isql;
    // Called twice, once with a .csv path and once with a .xlsx path.
    std::function<void(const QString&)> gravaPlanilha;
};

// The number of pages.
size_t Mede(const Execucao& execucao, const fb::OpcoesConexao& opcoes, const QString& pdf, Silencioso& silencioso)
{
    // The attachment is opened inside the timed step, so its opening counts toward the
    // computation.
    const Medida calculo = Mede([&] {
        fb::Conexao conexao;
        conexao.abre(opcoes);
        execucao.calcula(conexao);
    });
    relatorio::Documento documento;
    // The Documento built here lives until it is moved into the preview, so the memory figures for
    // the PDF and spreadsheet steps include it.
    const Medida layout = Mede([&] { documento = execucao.monta(); });
    const Medida gravacao = Mede([&] { GravaPdf(documento, pdf, execucao.titulo); });
    // chopped(4) drops ".pdf", e.g. /tmp/x/leis.pdf becomes /tmp/x/leis.csv.
    const QString csv = pdf.chopped(4) + QStringLiteral(".csv");
    const Medida planilha = Mede([&] { execucao.gravaPlanilha(csv); });
    const QString xlsx = pdf.chopped(4) + QStringLiteral(".xlsx");
    const Medida pastaTrabalho = Mede([&] { execucao.gravaPlanilha(xlsx); });
    // The pages are counted before the document is moved away into the preview.
    const size_t paginas = documento.paginas.size();
    const Medida previa = PrimeiraPagina(std::move(documento), execucao.zoom, execucao.titulo, silencioso);
    std::printf("%s\n", execucao.nome);
    // Computation over isql: 3.00 s against 2.00 s prints a ratio of 1.50, meaning 50% slower than
    // isql running the statements alone.
    Linha("computation", calculo, QStringLiteral("isql %1 s, ratio %2").arg(execucao.isql, 0, 'f', 2).arg(calculo.segundos / execucao.isql, 0, 'f', 2));
    Linha("layout", layout, QStringLiteral("%1 pages").arg(paginas));
    Linha("PDF", gravacao);
    Linha("CSV", planilha, QStringLiteral("ratio to the computation %1").arg(planilha.segundos / calculo.segundos, 0, 'f', 4));
    Linha("XLSX", pastaTrabalho,
          QStringLiteral("ratio to the computation %1").arg(pastaTrabalho.segundos / calculo.segundos, 0, 'f', 4));
    Linha("first preview page", previa, QStringLiteral("(closed: memory given back)"));
    // Layout and PDF writing together, set against the computation both in wall time and in
    // processor time.
    std::printf("  layout + PDF = %.2f x the computation (cpu %.2f x)\n", (layout.segundos + gravacao.segundos) / calculo.segundos,
                (layout.processador + gravacao.processador) / calculo.processador);
    return paginas;
}

}  // namespace

int main(int argc, char** argv)
{
    // An offscreen platform is set only when none is given, so a value set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList argumentos = app.arguments();
    // A value that is not a number reads as 0, which the check below rejects.
    const int pagamentos = argumentos.value(1, QStringLiteral("1000000")).toInt();
    const int decretos = argumentos.value(2, QStringLiteral("10000")).toInt();
    if (pagamentos <= 0 || decretos <= 0) Falha(QStringLiteral("usage: bench_relatorios [payments] [decrees] [demo folder]"));
    const QString pasta = QDir(argumentos.value(3, QStringLiteral("/tmp/qarpa-demo-relatorios"))).absolutePath();
    GaranteDemo(pasta, pagamentos, decretos);
    const QString banco = pasta + QStringLiteral("/ARQ2016/MORV2016.FDB");

    // The demo folder overrides the configured one before the data module below is built from this
    // configuration.
    AmbienteConfig ambiente = AmbienteConfigPadrao();
    ambiente.pastaForcada = pasta;
    DefineAmbienteConfig(ambiente);
    Silencioso silencioso;
    // Dotted dates, the same form ComLiterais gives to slash dates.
    const QString dt1 = QStringLiteral("01.01.2016");
    const QString dt2 = QStringLiteral("31.12.2016");

    // isql first, each script twice so that both sides find the pages cached.
    QString atualizacoes;
    // These updates and their COMMIT run ahead of the map's statements in the same isql session.
    for (const char* sql : {"UPDATE DESDIS SET ESPECIAL=NULL WHERE ESPECIAL=''",
                            "UPDATE DESDIS SET ESPECIAL='S' WHERE CREDITO='ES' and (ESPECIAL<>'S' or ESPECIAL IS NULL)",
                            "UPDATE DESDIS SET ESPECIAL='N' WHERE CREDITO='OR' AND (ESPECIAL<>'N' OR ESPECIAL IS NULL)",
                            "UPDATE DESDIS SET ESPECIAL=NULL WHERE CREDITO IS NULL AND ESPECIAL IS NOT NULL"})
        atualizacoes += QString::fromLatin1(sql) + QStringLiteral(";\n");
    atualizacoes += QStringLiteral("COMMIT;\n");
    const QString scriptMapa = Script(ConsultasMapa(dt1, dt2, std::nullopt), atualizacoes);
    const QString scriptRepasses = Script(ConsultasRepasses(1, 12));
    RodaIsql(banco, scriptMapa);
    const double isqlMapa = RodaIsql(banco, scriptMapa);
    RodaIsql(banco, scriptRepasses);
    const double isqlRepasses = RodaIsql(banco, scriptRepasses);
    // Run once with no warm-up; it is printed only as a comparison beside the transfers.
    const double isqlMesAMes = RodaIsql(banco, ScriptMesAMes());

    // The year passed to the RREO annex 7 statements, with dt2 as the end date.
    const QString y1 = QStringLiteral("2015");
    const PeriodoRelatorio periodo{dt1, dt2};
    QString scriptRREO07 = QStringLiteral("SET HEADING OFF;\n");
    for (const QString& instrucao : InstrucoesRREO07(y1, dt2)) scriptRREO07 += instrucao + QStringLiteral(";\n");
    RodaIsql(banco, scriptRREO07);
    const double isqlRREO07 = RodaIsql(banco, scriptRREO07);

    // The same Silencioso object is passed as both of the data module's arguments.
    TDM dm(silencioso, silencioso);
    // One default-constructed entity choice serves both preparations.
    const EscolhaEntidade consolidado;
    const fb::OpcoesConexao opcoes = dm.opcoesHost();
    MapaLeisDecretos mapa;
    Repasses repasses;
    RelatorioRREO07 rreo07;
    // Preparation runs once, outside the measurements; only the reading on its own attachment is
    // timed.
    const PreparoMapa preparoMapa = PreparaMapaLeisDecretos(dm, dt1, dt2, consolidado);
    const PreparoRepasses preparoRepasses = PreparaRepasses(dm, dt1, dt2, consolidado);
    // The legends are computed here, outside the timing, and used later in the layout and the
    // spreadsheet.
    rreo07.legendas = LegendasDoPeriodo(dm, periodo);

    std::printf("volume: %d payments, %d decrees\n", pagamentos, decretos);
    // Only the map's page count is kept, for the comparison of its PDFs at the end.
    const size_t paginasMapa = Mede(
        {"map of laws and decrees", [&](fb::Conexao& conexao) { mapa = LeMapaLeisDecretos(conexao, preparoMapa); },
         [&] { return DocumentoMapaLeisDecretos(mapa); }, TituloMapa, ZoomLarguraPagina, isqlMapa,
         [&](const QString& csv) { GravaPlanilha(PlanilhaMapaLeisDecretos(mapa, periodo), csv); }},
        opcoes, pasta + QStringLiteral("/leis.pdf"), silencioso);
    Mede({"transfers, January to December", [&](fb::Conexao& conexao) { repasses = LeRepasses(conexao, preparoRepasses); },
          [&] { return DocumentoRepasses(repasses); }, TituloRepasses, ZoomLarguraPagina, isqlRepasses,
          [&](const QString& csv) { GravaPlanilha(PlanilhaRepasses(repasses, periodo), csv); }},
         opcoes, pasta + QStringLiteral("/repasses.pdf"), silencioso);
    std::printf("  one statement a month with eight sub-selects each, in isql  %.2f s\n", isqlMesAMes);
    // The computation fills rreo07.calculo, and its lines are laid out with the legends read
    // earlier.
    Mede({"RREO annex 7, up to 31/12", [&](fb::Conexao& conexao) { rreo07.calculo = RESTOS_NRP_RP(conexao, y1, dt2); },
          [&] { return DocumentoRREO07(rreo07.legendas, rreo07.calculo.linhas); }, QStringLiteral("RREO - Anexo VII"),
          ZoomPreviaRREO07, isqlRREO07,
          [&](const QString& csv) { GravaPlanilha(PlanilhaRREO07(rreo07, periodo), csv); }},
         opcoes, pasta + QStringLiteral("/rreo07.pdf"), silencioso);

    // The map's PDF as it was before its pages were closed by their rule:
    // the same pages, text and fonts.
    Layout semFecho = LayoutMapaLeisDecretos(mapa);
    // Removing fechoPagina lays out the same map data with no closing rule on its pages.
    semFecho.fechoPagina.reset();
    const QString antes = pasta + QStringLiteral("/leis-antes.pdf");
    GravaPdf(MontaDocumento(semFecho, DadosMapaLeisDecretos(mapa.linhas)), antes, TituloMapa);
    const QString depois = pasta + QStringLiteral("/leis.pdf");
    // -layout keeps the text's positions, so a shift on the page also shows up as a difference.
    const bool mesmoTexto = Executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), antes, QStringLiteral("-")}) ==
                            Executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), depois, QStringLiteral("-")});
    // pdffonts names each font with a random subset prefix: compare the rest.
    auto fontes = [](const QString& arquivo) {
        QString lista = Executa(QStringLiteral("pdffonts"), {arquivo});
        // Removes the six-capital prefix and the "+" from each subset font name.
        lista.replace(QRegularExpression(QStringLiteral("[A-Z]{6}\\+")), QString());
        // Removes the object number and generation at the end of each line, which can differ
        // between two files with the same fonts.
        lista.replace(QRegularExpression(QStringLiteral("\\s+\\d+\\s+0\\s*$"), QRegularExpression::MultilineOption), QString());
        return lista;
    };
    std::printf("map's PDF before and after the closing rule: %zu pages; pdftotext %s, fonts %s\n",
                paginasMapa, mesmoTexto ? "identical" : "DIFFERENT",
                fontes(antes) == fontes(depois) ? "identical" : "DIFFERENT");
    // Returns 0 even when a comparison differs; the outcome is only printed.
    return 0;
}
