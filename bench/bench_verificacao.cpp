// Times the export-file checker against the export that wrote the file, in
// one run: the year-end consolidated file of a demo journal of N lines is
// written by `qarpa-cli exportar` (whose run also checks its own file), then
// checked alone, in this process and as `qarpa-cli verificar`.
//   bench_verificacao <journal lines> [demo folder]   (the folder is built when missing)
#include "export/verificacao/VerificaArquivo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

[[noreturn]] void Falha(const QString& texto)
{
    std::fprintf(stderr, "bench_verificacao: %s\n", qPrintable(texto));
    std::exit(1);
}

// Runs a program with its output discarded; its exit status and wall time in seconds.
std::pair<int, double> Executa(const QString& programa, const QStringList& argumentos)
{
    QProcess processo;
    processo.setStandardOutputFile(QProcess::nullDevice());
    processo.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer relogio;
    relogio.start();
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(-1)) Falha(QStringLiteral("%1 did not finish").arg(programa));
    return {processo.exitCode(), relogio.elapsed() / 1000.0};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int linhas = app.arguments().value(1).toInt();
    if (linhas <= 0) Falha(QStringLiteral("usage: bench_verificacao <journal lines> [demo folder]"));
    const QString demo =
        QDir(app.arguments().value(2, QStringLiteral("/tmp/qarpa-verificacao-%1").arg(linhas))).absolutePath();
    if (!QFileInfo::exists(demo + QStringLiteral("/MORV.INI"))) {
        std::printf("building the demo of %d journal lines in %s\n", linhas, qPrintable(demo));
        if (Executa(QStringLiteral(QARPA_GERA_DEMO), {demo, QString::number(linhas)}).first != 0)
            Falha(QStringLiteral("gera-demo failed"));
    }

    QTemporaryDir destino;
    const auto [saidaExportacao, exportacao] =
        Executa(QStringLiteral(QARPA_CLI), {"exportar", "--config", demo, "--referencia", "999", "--entidade", "0",
                                            "--destino", destino.path()});
    if (saidaExportacao != 0 && saidaExportacao != 1)
        Falha(QStringLiteral("qarpa-cli exportar exited with %1").arg(saidaExportacao));
    const QString arquivo = destino.filePath(QStringLiteral("BALANCOGERAL.TXT"));

    qint64 problemas = 0;
    QElapsedTimer relogio;
    relogio.start();
    const qarpa::ResultadoVerificacao resultado =
        qarpa::VerificaArquivoExportacao(arquivo, QStringLiteral("999"), [&](const qarpa::ProblemaArquivo&) { ++problemas; });
    const double verificacao = relogio.elapsed() / 1000.0;
    if (!resultado.lido) Falha(QStringLiteral("cannot read %1: %2").arg(arquivo, resultado.erroLeitura));
    const auto [saidaComando, comando] = Executa(QStringLiteral(QARPA_CLI), {"verificar", arquivo});

    std::printf("file lines                      %10lld (%.0f MB)\n", resultado.linhas,
                QFileInfo(arquivo).size() / 1e6);
    std::printf("export, qarpa-cli exportar      %10.2f s  (exit %d; includes its own check)\n", exportacao,
                saidaExportacao);
    std::printf("check, in process               %10.2f s  %10.0f lines/s  (%lld problems)\n", verificacao,
                resultado.linhas / verificacao, problemas);
    std::printf("check, qarpa-cli verificar      %10.2f s  (exit %d)\n", comando, saidaComando);
    std::printf("check / export                  %10.3f\n", verificacao / exportacao);
    return 0;
}
