// The history import on files of N rows each (default 100000 and 1000000):
// rows, time, rows per second and the peak memory of the process after
// each size; then, on the largest file, a cancel at about half the file and
// how long the rollback took until DESHIS is as it was. Runs offscreen,
// without windows (the import's core).
//   bench_importa_historico [rows ...]
#include "app/ImportaHistorico.h"
#include "config/AmbienteConfig.h"
#include "fixtures/BancosTeste.h"
#include "Silencioso.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <vector>

using namespace qarpa;

namespace {

long PicoMemoriaMb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024;
}

void EscreveArquivo(const QString& caminho, qint64 linhas) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::exit(2);
    arquivo.write(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                  R"(<DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="CODIGO" fieldtype="i4"/>)"
                  R"(<FIELD attrname="DESCRICAO" fieldtype="string" WIDTH="254"/></FIELDS><PARAMS/></METADATA>)"
                  "<ROWDATA>\n");
    for (qint64 i = 0; i < linhas; ++i)
        arquivo.write(QStringLiteral("<ROW CODIGO=\"%1\" DESCRICAO=\"Histórico padrão número %1 do exercício\"/>\n")
                          .arg(11000 + i)
                          .toUtf8());
    arquivo.write("</ROWDATA></DATAPACKET>\n");
}

qint64 Conta(TDM& dm) {
    dm.CdsAux.Close();
    dm.CdsAux.CommandText = QStringLiteral("SELECT COUNT(*) AS N FROM DESHIS");
    dm.CdsAux.Open();
    const qint64 n = dm.CdsAux.texto(QStringLiteral("N")).toLongLong();
    dm.CdsAux.Close();
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    std::vector<qint64> tamanhos;
    for (int i = 1; i < argc; ++i) tamanhos.push_back(std::atoll(argv[i]));
    if (tamanhos.empty()) tamanhos = {100000, 1000000};

    QTemporaryDir raiz;
    bench::Silencioso silencioso;
    const AcompanhamentoImportacao semParar{[](qint64, qint64) {}, [] { return false; }};
    double segundosMenor = 0;
    std::printf("%10s %10s %12s %14s\n", "rows", "seconds", "rows/s", "peak RSS (MB)");
    for (const qint64 linhas : tamanhos) {
        const BancosTeste bancos = CriaBancosTeste(raiz.filePath(QString::number(linhas)));
        AmbienteConfig ambiente = AmbienteConfigPadrao();
        ambiente.pastaForcada = bancos.pasta;
        DefineAmbienteConfig(ambiente);
        const QString arquivo = bancos.tabdef + "QARPA_HISTO.XML";
        EscreveArquivo(arquivo, linhas);

        TDM dm(silencioso, silencioso);
        QElapsedTimer relogio;
        relogio.start();
        const ResultadoImportacao resultado = ImportaArquivoHistorico(dm, arquivo, semParar);
        const double segundos = relogio.nsecsElapsed() / 1e9;
        if (resultado.importados != linhas) std::printf("imported %lld of %lld!\n", resultado.importados, linhas);
        std::printf("%10lld %10.2f %12.0f %14ld\n", linhas, segundos, linhas / segundos, PicoMemoriaMb());
        if (segundosMenor == 0) {
            segundosMenor = segundos;
        } else {
            std::printf("  time ratio to %lld rows: %.2f for %.1f times the rows\n", tamanhos.front(),
                        segundos / segundosMenor, double(linhas) / tamanhos.front());
        }

        if (linhas != tamanhos.back()) continue;
        // Again on the same file, now with every code in place to be
        // deleted, and cancelled about half way through.
        const qint64 antes = Conta(dm);
        QElapsedTimer desdeCancelamento;
        bool cancelado = false;
        relogio.restart();
        const ResultadoImportacao parada = ImportaArquivoHistorico(
            dm, arquivo,
            {[&](qint64 lidos, qint64 tamanho) {
                 if (!cancelado && lidos * 2 >= tamanho) {
                     cancelado = true;
                     desdeCancelamento.start();
                 }
             },
             [&] { return cancelado; }});
        const double desfeito = desdeCancelamento.nsecsElapsed() / 1e9;
        const double ateCancelamento = relogio.nsecsElapsed() / 1e9 - desfeito;
        // The first full read afterwards meets the rows left behind and clears them.
        relogio.restart();
        const bool comoEstava = Conta(dm) == antes;
        std::printf("cancel at half of %lld rows (after %.2f s): %s, rolled back in %.3f s, DESHIS %s "
                    "(its first count took %.2f s)\n",
                    linhas, ateCancelamento, parada.cancelada ? "cancelled" : "NOT cancelled", desfeito,
                    comoEstava ? "as it was" : "CHANGED", relogio.nsecsElapsed() / 1e9);
    }
    DefineAmbienteConfig(AmbienteConfigPadrao());
    return 0;
}
