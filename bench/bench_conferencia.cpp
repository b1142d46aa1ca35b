// The three checks before a delivery on a demo journal of N lines, in one
// run: the year's pre-checks (qarpa-cli prechecar); the file checker with the
// balance of records 100 against a qarpa-cli built without it, run
// alternately on the same year-end file; and the comparison of that file
// with a corrected copy (one field changed, one line removed, one added) and
// with a copy whose journal lines are in reverse order, against checking
// both files, with each program's peak memory (/usr/bin/time).
//   bench_conferencia <journal lines> [demo folder] [qarpa-cli without the balance]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr qint64 TamanhoLinha = 1202;

[[noreturn]] void Falha(const QString& texto)
{
    std::fprintf(stderr, "bench_conferencia: %s\n", qPrintable(texto));
    std::exit(1);
}

struct Medida {
    int saida = -1;
    double segundos = 0;
    qint64 memoriaKb = 0;  // peak resident set
};

// Runs a program under /usr/bin/time, its output discarded.
Medida Executa(const QString& programa, const QStringList& argumentos)
{
    QProcess processo;
    processo.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer relogio;
    relogio.start();
    processo.start(QStringLiteral("/usr/bin/time"), QStringList{"-f", "%M", programa} + argumentos);
    if (!processo.waitForFinished(-1)) Falha(QStringLiteral("%1 did not finish").arg(programa));
    Medida medida{processo.exitCode(), relogio.elapsed() / 1000.0, 0};
    const QStringList erros = QString::fromUtf8(processo.readAllStandardError()).trimmed().split('\n');
    medida.memoriaKb = erros.last().toLongLong();
    return medida;
}

// The median of `vezes` runs, by time.
Medida Mediana(const QString& programa, const QStringList& argumentos, int vezes)
{
    std::vector<Medida> medidas;
    for (int i = 0; i < vezes; ++i) medidas.push_back(Executa(programa, argumentos));
    std::sort(medidas.begin(), medidas.end(), [](const Medida& a, const Medida& b) { return a.segundos < b.segundos; });
    return medidas[medidas.size() / 2];
}

// Writes `novo` from the lines of `enviado` in the order `ordem` gives
// (indexes of lines, -1 for `extra`), with line and accounting numbers
// rewritten as a writer would, and one amount changed in line `alterada`.
void Escreve(const QString& enviado, const QString& novo, const std::function<qint64(qint64)>& ordem, qint64 total,
             qint64 alterada, const QByteArray& extra)
{
    QFile origem(enviado), destino(novo);
    if (!origem.open(QIODevice::ReadOnly) || !destino.open(QIODevice::WriteOnly)) Falha("cannot write " + novo);
    qint64 contabil = 1;
    QByteArray linha(TamanhoLinha, Qt::Uninitialized);
    QByteArray saida;
    for (qint64 i = 0; i < total; ++i) {
        const qint64 numero = ordem(i);
        if (numero < 0) {
            linha = extra;
        } else {
            origem.seek(numero * TamanhoLinha);
            origem.read(linha.data(), TamanhoLinha);
        }
        linha.replace(3, 10, QByteArray::number(i + 1).rightJustified(10, '0'));
        if (linha.startsWith("100")) linha.replace(25, 10, QByteArray::number(contabil++).rightJustified(10, '0'));
        if (numero == alterada) linha.replace(364, 15, "000000000012345");
        saida += linha;
        if (saida.size() > (8 << 20)) {
            destino.write(saida);
            saida.clear();
        }
    }
    destino.write(saida);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is measured
    const int linhas = app.arguments().value(1).toInt();
    if (linhas <= 0) Falha(QStringLiteral("usage: bench_conferencia <journal lines> [demo folder] [qarpa-cli without the balance]"));
    const QString demo =
        QDir(app.arguments().value(2, QStringLiteral("/tmp/qarpa-conferencia-%1").arg(linhas))).absolutePath();
    const QString semSaldo = app.arguments().value(3);
    const QString cli = QStringLiteral(QARPA_CLI);
    if (!QFileInfo::exists(demo + QStringLiteral("/MORV.INI"))) {
        std::printf("building the demo of %d journal lines in %s\n", linhas, qPrintable(demo));
        QProcess gera;
        gera.start(QStringLiteral(QARPA_GERA_DEMO), {demo, QString::number(linhas)});
        if (!gera.waitForFinished(-1) || gera.exitCode() != 0) Falha(QStringLiteral("gera-demo failed"));
    }

    const Medida prechecagem = Mediana(cli, {"prechecar", "--config", demo}, 3);
    std::printf("prechecar (5 periods)           %8.2f s  %8lld KB  (exit %d)\n", prechecagem.segundos,
                prechecagem.memoriaKb, prechecagem.saida);

    const QString pasta = demo + QStringLiteral("/conferencia");
    QDir().mkpath(pasta + QStringLiteral("/enviado"));
    const QString enviado = pasta + QStringLiteral("/enviado/BALANCOGERAL.TXT");
    if (!QFileInfo::exists(enviado)) {
        const Medida exportacao = Executa(cli, {"exportar", "--config", demo, "--referencia", "999", "--entidade", "0",
                                                "--destino", pasta + QStringLiteral("/enviado"), "--data", "10/05/2016"});
        if (exportacao.saida > 1) Falha(QStringLiteral("qarpa-cli exportar exited with %1").arg(exportacao.saida));
    }
    const qint64 total = QFileInfo(enviado).size() / TamanhoLinha;

    if (!semSaldo.isEmpty()) {
        std::vector<double> com, sem;
        for (int i = 0; i < 5; ++i) {
            sem.push_back(Executa(semSaldo, {"verificar", enviado}).segundos);
            com.push_back(Executa(cli, {"verificar", enviado}).segundos);
        }
        std::sort(com.begin(), com.end());
        std::sort(sem.begin(), sem.end());
        std::printf("verificar, with the balance     %8.2f s  (median of 5)\n", com[2]);
        std::printf("verificar, without it           %8.2f s  (median of 5, alternating)\n", sem[2]);
        std::printf("with / without                  %8.3f\n", com[2] / sem[2]);
    }

    // The corrected copy: line 1/3 changed, the line at 1/2 removed and a
    // copy of the line at 2/3 (another amount) added after it. Its records
    // 100 run from line 1 to total - 1.
    QDir().mkpath(pasta + QStringLiteral("/novo"));
    QDir().mkpath(pasta + QStringLiteral("/invertido"));
    const QString novo = pasta + QStringLiteral("/novo/BALANCOGERAL.TXT");
    const QString invertido = pasta + QStringLiteral("/invertido/BALANCOGERAL.TXT");
    QFile fonte(enviado);
    fonte.open(QIODevice::ReadOnly);
    fonte.seek(2 * total / 3 * TamanhoLinha);
    QByteArray extra = fonte.read(TamanhoLinha);
    extra.replace(35, 8, "31122016");
    const qint64 removida = total / 2, acrescentada = 2 * total / 3;
    Escreve(enviado, novo,
            [&](qint64 i) { return i < removida ? i : i < acrescentada ? i + 1 : i == acrescentada ? -1 : i; },
            total, total / 3, extra);
    // Reversed journal lines: the file order no key order follows.
    qint64 primeiro100 = 0;
    for (QByteArray tipo; fonte.seek(primeiro100 * TamanhoLinha) && (tipo = fonte.read(3)) != "100";) ++primeiro100;
    Escreve(enviado, invertido,
            [&](qint64 i) { return i < primeiro100 || i == total - 1 ? i : total - 2 - (i - primeiro100); }, total, -2,
            {});

    for (const QString& arquivo : {enviado, novo, invertido}) {
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        while (!f.read(8 << 20).isEmpty()) {}  // into the page cache
    }
    const Medida verificaEnviado = Mediana(cli, {"verificar", enviado}, 3);
    const Medida verificaNovo = Mediana(cli, {"verificar", novo}, 3);
    const double ambos = verificaEnviado.segundos + verificaNovo.segundos;
    std::printf("file lines                      %8lld (%.0f MB each)\n", total, QFileInfo(enviado).size() / 1e6);
    std::printf("verificar, file sent + new      %8.2f s  %8lld KB\n", ambos,
                std::max(verificaEnviado.memoriaKb, verificaNovo.memoriaKb));
    for (const auto& [nome, outro] : {std::pair{"comparar, corrected copy       ", novo},
                                      std::pair{"comparar, journal reversed     ", invertido}}) {
        const Medida comparacao = Mediana(cli, {"comparar", enviado, outro}, 3);
        std::printf("%s  %8.2f s  %8lld KB  (exit %d)  comparar / verificar both %.2f\n", nome, comparacao.segundos,
                    comparacao.memoriaKb, comparacao.saida, comparacao.segundos / ambos);
    }
    return 0;
}
