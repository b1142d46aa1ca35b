// Measures the export of a demo journal of N lines against a bare fetch of
// the same entry statement: through our data layer (rows discarded) and with
// isql to /dev/null. Prints wall times, peak RSS and lines per second.
//   bench_registro100 <lines> [demo folder]   (the folder is built when missing)
#include "common/Dialogos.h"
#include "config/AmbienteConfig.h"
#include "data/BaseDados.h"
#include "data/firebird/Comando.h"
#include "errors/AcoesAplicacao.h"
#include "export/ConsultaLancamentos.h"
#include "export/ExportacaoEvarda.h"
#include "export/PeriodosReferencia.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

using namespace qarpa;

namespace {

class Silencioso : public Dialogos, public AcoesAplicacao, public ObservadorExportacao {
public:
    int inconsistencias = 0;
    // Wall time of each record type, from its status row's opening to its closing.
    QElapsedTimer relogio;
    QString aberto;
    QStringList tempos;
    void mensagem(const CaixaMensagem&) override {}
    bool confirma(const QString&, const QString&) override { return false; }
    std::optional<QString> escolhePasta(const QString&, const QString&) override { return std::nullopt; }
    void ReconectaConexao() override {}
    void FinalizaAplicacao() override {}
    void linhaMemo(const QString&) override { ++inconsistencias; }
    void statusAberto(const QString& legenda) override {
        aberto = legenda;
        relogio.start();
    }
    void statusFechado(int registros, const QString&, ImagemStatus) override {
        tempos << QStringLiteral("  %1: %2 records, %3 s").arg(aberto).arg(registros).arg(relogio.elapsed() / 1000.0);
    }
    void statusFalhou() override {}
    void progressoTipos(int, int) override {}
    void progressoLinhas(int, int) override {}
    bool cancelamentoPedido() override { return false; }
};

long PicoRssKb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

void Falha(const QString& texto)
{
    std::fprintf(stderr, "bench_registro100: %s\n", qPrintable(texto));
    std::exit(1);
}

// Builds the demo once per folder and size.
void GaranteDemo(const QString& pasta, int linhas)
{
    const QString marca = pasta + QStringLiteral("/LINHAS");
    QFile lida(marca);
    if (lida.open(QIODevice::ReadOnly) && lida.readAll().trimmed() == QByteArray::number(linhas)) return;
    std::printf("building the demo of %d lines in %s\n", linhas, qPrintable(pasta));
    if (QProcess::execute(QStringLiteral(QARPA_GERA_DEMO), {pasta, QString::number(linhas)}) != 0)
        Falha(QStringLiteral("gera-demo failed"));
    QFile escrita(marca);
    if (!escrita.open(QIODevice::WriteOnly)) Falha(QStringLiteral("cannot write %1").arg(marca));
    escrita.write(QByteArray::number(linhas));
}

// isql fetching the statement to /dev/null; seconds.
double TempoIsql(const QString& banco, const QString& sql)
{
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb")).isEmpty()
                             ? QStringLiteral("isql")
                             : QStringLiteral("isql-fb");
    QTemporaryDir temp;
    QFile script(temp.filePath(QStringLiteral("consulta.sql")));
    if (!script.open(QIODevice::WriteOnly)) Falha(QStringLiteral("cannot write the isql script"));
    script.write(("SET HEADING OFF;\nSET STATS OFF;\n" + sql + ";\n").toUtf8());
    script.close();
    QProcess processo;
    processo.setStandardOutputFile(QStringLiteral("/dev/null"));
    QElapsedTimer relogio;
    relogio.start();
    processo.start(isql, {QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("UTF8"), QStringLiteral("-user"),
                          QStringLiteral("SYSDBA"), QStringLiteral("-i"), script.fileName(), banco});
    if (!processo.waitForFinished(-1) || processo.exitCode() != 0)
        Falha(QStringLiteral("isql failed: %1").arg(QString::fromUtf8(processo.readAllStandardError())));
    return relogio.elapsed() / 1000.0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argumentos = app.arguments();
    const int linhas = argumentos.value(1).toInt();
    if (linhas <= 0) Falha(QStringLiteral("usage: bench_registro100 <lines> [demo folder]"));
    const QString pasta = QDir(argumentos.value(2, QStringLiteral("/tmp/qarpa-demo-%1").arg(linhas))).absolutePath();
    GaranteDemo(pasta, linhas);
    const QString banco = pasta + QStringLiteral("/ARQ2016/MORV2016.FDB");

    AmbienteConfig ambiente = AmbienteConfigPadrao();
    ambiente.pastaForcada = pasta;
    DefineAmbienteConfig(ambiente);
    Silencioso silencioso;

    // The same statement as the year-end consolidated file.
    const QString sql =
        SqlLancamentos(QStringLiteral("999"), DefinePeriodo(QStringLiteral("999"), QStringLiteral("2016"), 0).Filtro);

    // isql first: the embedded engine lets one process at a time open the file.
    const double isql = TempoIsql(banco, sql);

    const long rssInicio = PicoRssKb();
    double exportacao = 0;
    {
        TDM dm(silencioso, silencioso);
        ExportacaoEvarda run(dm, silencioso);
        QTemporaryDir destino;
        ParametrosExportacao parametros;
        parametros.itemReferencia = QStringLiteral("999 - BALANÇO GERAL");
        parametros.entidade = 0;
        parametros.pasta = destino.path();
        QElapsedTimer relogio;
        relogio.start();
        const ResultadoExportacao resultado = run.executa(parametros);
        exportacao = relogio.elapsed() / 1000.0;
        if (resultado == ResultadoExportacao::Falhou || resultado == ResultadoExportacao::PreChecagemFalhou)
            Falha(QStringLiteral("the export did not write its file: %1").arg(run.mensagemFinal()));
    }
    const long rssExportacao = PicoRssKb();

    double busca = 0;
    long long lidas = 0;
    {
        TDM dm(silencioso, silencioso);
        dm.Conexao.Open();
        fb::Transacao transacao(dm.Conexao.anexo(), fb::ModoTransacao::Leitura);
        fb::Comando consulta(transacao, sql);
        QElapsedTimer relogio;
        relogio.start();
        consulta.executa();
        const int colunas = int(consulta.colunas().size());
        while (consulta.proxima()) {
            ++lidas;
            for (int i = 0; i < colunas; ++i) (void)consulta.valor(i);
        }
        busca = relogio.elapsed() / 1000.0;
    }

    std::printf("lines %lld\n", lidas);
    std::printf("export (whole run)      %8.2f s  %9.0f lines/s\n", exportacao, lidas / exportacao);
    std::printf("bare fetch, data layer  %8.2f s  %9.0f lines/s\n", busca, lidas / busca);
    std::printf("bare fetch, isql        %8.2f s\n", isql);
    std::printf("export / bare fetch     %8.2f\n", exportacao / busca);
    std::printf("peak RSS before export  %8ld KB\n", rssInicio);
    std::printf("peak RSS after export   %8ld KB  (%.3f KB per line)\n", rssExportacao,
                double(rssExportacao - rssInicio) / double(lidas));
    std::printf("inconsistency lines     %8d\n", silencioso.inconsistencias);
    for (const QString& tempo : silencioso.tempos) std::printf("%s\n", qPrintable(tempo));
    return 0;
}
