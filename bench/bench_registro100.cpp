// Measures the export of a demo journal of N lines against a bare fetch of
// the same entry statement through our data layer (rows discarded): three
// rounds alternating export and fetch, each round's ratio and the medians.
// Then the record-100 steps one after another on one thread, each timed
// (fetch, values, rendering, spill write, ordering, spill read, final write,
// the check of the exported file), with the spill's size, and how long a
// cancel takes to be answered at three points of record 100. isql to
// /dev/null is timed once for reference.
//   bench_registro100 <lines> [demo folder]   (the folder is built when missing)
#include "Silencioso.h"
#include "config/AmbienteConfig.h"
#include "data/BaseDados.h"
#include "data/firebird/Comando.h"
#include "export/execucao/ExportacaoEvarda.h"
#include "export/formato/PeriodosReferencia.h"
#include "export/lancamentos/ConsultaLancamentos.h"
#include "export/lancamentos/GruposLancamento.h"
#include "export/lancamentos/LicitacoesExportacao.h"
#include "export/lancamentos/LinhasPendentes.h"
#include "export/lancamentos/MontadorRegistro100.h"
#include "export/lancamentos/PessoasPeriodo.h"
#include "export/verificacao/VerificaArquivo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <sys/resource.h>

using namespace qarpa;

namespace {

using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::time_point de, Relogio::time_point ate)
{
    return std::chrono::duration<double>(ate - de).count();
}

// Where in record 100 a cancel is asked for.
enum class PontoCancelamento { Nenhum, Abertura, MeioDaBusca, MeioDaEscrita };

class Silencioso : public bench::Silencioso, public ObservadorExportacao {
public:
    int inconsistencias = 0;
    // Wall time of each record type, from its status row's opening to its closing.
    QElapsedTimer relogio;
    QString aberto;
    QStringList tempos;
    PontoCancelamento cancelaEm = PontoCancelamento::Nenhum;
    std::optional<Relogio::time_point> pedido;  // when the cancel was asked for

    void linhaMemo(const QString&) override { ++inconsistencias; }
    void statusAberto(const QString& legenda) override {
        aberto = legenda;
        relogio.start();
        // Record 100's bar starts twice: rows fetched, then lines written.
        partidas100_ = legenda.startsWith(QLatin1String("100")) ? 0 : -1;
        if (partidas100_ == 0 && cancelaEm == PontoCancelamento::Abertura) pede();
    }
    void statusFechado(int registros, const QString&, ImagemStatus) override {
        tempos << QStringLiteral("  %1: %2 records, %3 s").arg(aberto).arg(registros).arg(relogio.elapsed() / 1000.0);
    }
    void statusFalhou() override {}
    void progressoTipos(int, int) override {}
    void progressoLinhas(int feitas, int total) override {
        if (partidas100_ < 0) return;
        if (feitas == 0) ++partidas100_;
        const bool meio = feitas >= total / 2 && feitas > 0;
        if ((partidas100_ == 1 && meio && cancelaEm == PontoCancelamento::MeioDaBusca) ||
            (partidas100_ == 2 && meio && cancelaEm == PontoCancelamento::MeioDaEscrita))
            pede();
    }
    bool cancelamentoPedido() override { return pedido.has_value(); }

private:
    void pede() {
        if (!pedido) pedido = Relogio::now();
    }
    int partidas100_ = -1;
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

// One run of the year-end consolidated file into `pasta`.
ResultadoExportacao Exporta(Silencioso& silencioso, const QString& pasta, QString& mensagem)
{
    TDM dm(silencioso, silencioso);
    ExportacaoEvarda run(dm, silencioso);
    ParametrosExportacao parametros;
    parametros.itemReferencia = QStringLiteral("999 - BALANÇO GERAL");
    parametros.entidade = 0;
    parametros.pasta = pasta;
    silencioso.tempos.clear();
    const ResultadoExportacao resultado = run.executa(parametros);
    mensagem = run.mensagemFinal();
    return resultado;
}

// The whole run, its file left in `pasta`; seconds.
double TempoExportacao(Silencioso& silencioso, const QString& pasta)
{
    QString mensagem;
    const auto inicio = Relogio::now();
    const ResultadoExportacao resultado = Exporta(silencioso, pasta, mensagem);
    const double segundos = Segundos(inicio, Relogio::now());
    if (resultado == ResultadoExportacao::Falhou || resultado == ResultadoExportacao::PreChecagemFalhou)
        Falha(QStringLiteral("the export did not write its file: %1").arg(mensagem));
    return segundos;
}

// Seconds from the cancel asked for at `ponto` to the run's end.
double LatenciaCancelamento(Silencioso& silencioso, PontoCancelamento ponto)
{
    QTemporaryDir destino;
    silencioso.cancelaEm = ponto;
    silencioso.pedido.reset();
    QString mensagem;
    const ResultadoExportacao resultado = Exporta(silencioso, destino.path(), mensagem);
    const auto fim = Relogio::now();
    silencioso.cancelaEm = PontoCancelamento::Nenhum;
    if (resultado != ResultadoExportacao::Falhou || !silencioso.pedido)
        Falha(QStringLiteral("the cancel was not answered: %1").arg(mensagem));
    return Segundos(*silencioso.pedido, fim);
}

// Every row and column of the statement read through our data layer and
// discarded; seconds. `lidas` gets the row count.
double TempoBusca(Silencioso& silencioso, const QString& sql, long long& lidas)
{
    TDM dm(silencioso, silencioso);
    dm.Conexao.Open();
    fb::Transacao transacao(dm.Conexao.anexo(), fb::ModoTransacao::Leitura);
    fb::Comando consulta(transacao, sql);
    QElapsedTimer relogio;
    relogio.start();
    consulta.executa();
    const int colunas = int(consulta.colunas().size());
    lidas = 0;
    while (consulta.proxima()) {
        ++lidas;
        for (int i = 0; i < colunas; ++i) (void)consulta.valor(i);
    }
    return relogio.elapsed() / 1000.0;
}

double Mediana(std::vector<double> valores)
{
    std::sort(valores.begin(), valores.end());
    return valores[valores.size() / 2];
}

// Seconds spent in each step of record 100 when the steps run one after
// another on one thread. The export fetches on one thread; making the
// values, rendering and the spill write run on a second one meanwhile; the
// spill read and the final write follow the fetch, and the check follows
// the final write on the second thread.
struct Passos {
    double busca = 0, valores = 0, renderizacao = 0, gravacaoSpill = 0, ordenacao = 0, leituraSpill = 0,
           gravacaoFinal = 0, verificacao = 0;
    quint64 bytesSpill = 0, bytesFinal = 0;
};

// `exportado` is a file the export wrote, for timing its check alone.
Passos MedePassos(Silencioso& silencioso, const QString& exportado)
{
    TDM dm(silencioso, silencioso);
    DadosExportacao dados;
    dados.Referencia = QStringLiteral("999");
    dados.Ano = QStringLiteral("2016");
    dados.Entidade = QStringLiteral("0");
    dados.Filtro = DefinePeriodo(dados.Referencia, dados.Ano, 0).Filtro;
    MontaListaPessoas(dm, dados.Referencia);
    const PessoasPeriodo pessoas(dm.CdsRet);
    dm.Conexao.Open();
    fb::Transacao transacao(dm.Conexao.anexo(), fb::ModoTransacao::Leitura);
    const LicitacoesExportacao licitacoes(transacao);

    Passos passos;
    auto t0 = Relogio::now();
    fb::Comando consulta(transacao, SqlLancamentos(dados.Referencia, dados.Filtro));
    consulta.executa();
    MontadorRegistro100 montador(dados, consulta, pessoas, licitacoes);
    GruposLancamento grupos(consulta, false);
    const int operacao = consulta.indiceColuna(QStringLiteral("OPERACAO"));
    const int colunas = int(consulta.colunas().size());
    LinhasPendentes pendentes;
    LinhaConsulta valores(std::size_t(colunas), std::nullopt);
    fb::LinhaBruta bruta;
    LinhaMontada montada;
    auto t1 = Relogio::now();
    passos.busca += Segundos(t0, t1);
    for (;;) {
        t0 = Relogio::now();
        const bool linha = consulta.proxima(bruta);
        t1 = Relogio::now();
        passos.busca += Segundos(t0, t1);
        if (!linha) break;
        for (int i = 0; i < colunas; ++i) valores[std::size_t(i)] = consulta.valor(bruta, i);
        t0 = t1;
        t1 = Relogio::now();
        passos.valores += Segundos(t0, t1);
        const quint32 grupo = grupos.grupoDe(valores);
        const fb::Valor& lado = valores[std::size_t(operacao)];
        if (lado != QLatin1String("D") && lado != QLatin1String("C")) continue;
        montador.monta(valores, montada);
        const auto t2 = Relogio::now();
        pendentes.acrescenta(grupo, lado == QLatin1String("C"), montada.linha, montada.mensagens);
        passos.renderizacao += Segundos(t1, t2);
        passos.gravacaoSpill += Segundos(t2, Relogio::now());
    }

    t0 = Relogio::now();
    pendentes.ordena(grupos.ordem());
    passos.ordenacao = Segundos(t0, Relogio::now());
    passos.bytesSpill = pendentes.bytesGravados();

    QTemporaryDir destino;
    const QString caminho = destino.filePath(QStringLiteral("REGISTRO100.TXT"));
    ArquivoExportacao arquivo(caminho);
    QByteArray linha;
    QList<CaractereSubstituido> substituidos;
    QStringList mensagens;
    for (;;) {
        t0 = Relogio::now();
        const bool lida = pendentes.proxima(linha, substituidos, mensagens);
        t1 = Relogio::now();
        passos.leituraSpill += Segundos(t0, t1);
        if (!lida) break;
        arquivo.escreveLinha(linha, std::move(substituidos));
        passos.gravacaoFinal += Segundos(t1, Relogio::now());
    }
    t0 = Relogio::now();
    arquivo.conclui();
    passos.gravacaoFinal += Segundos(t0, Relogio::now());
    passos.bytesFinal = quint64(QFileInfo(caminho).size());

    t0 = Relogio::now();
    const ResultadoVerificacao verificacao =
        VerificaArquivoExportacao(exportado, QStringLiteral("999"), [](const ProblemaArquivo&) {});
    passos.verificacao = Segundos(t0, Relogio::now());
    if (!verificacao.lido || verificacao.problemas != 0) Falha(QStringLiteral("the exported file does not check"));
    return passos;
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

    constexpr int Rodadas = 3;
    std::vector<double> exportacoes, buscas;
    long long lidas = 0;
    // A folder of its own for each round, so that no earlier output waits
    // to be written back meanwhile; the last one stays for the check.
    std::optional<QTemporaryDir> saida;
    for (int rodada = 1; rodada <= Rodadas; ++rodada) {
        saida.emplace();
        exportacoes.push_back(TempoExportacao(silencioso, saida->path()));
        buscas.push_back(TempoBusca(silencioso, sql, lidas));
        std::printf("round %d: export %7.2f s  fetch %7.2f s  export / fetch %5.2f\n", rodada, exportacoes.back(),
                    buscas.back(), exportacoes.back() / buscas.back());
        std::fflush(stdout);
    }
    const long rssPico = PicoRssKb();
    const double exportacao = Mediana(exportacoes);
    const double busca = Mediana(buscas);

    std::printf("lines %lld\n", lidas);
    std::printf("export, median         %8.2f s  %9.0f lines/s\n", exportacao, lidas / exportacao);
    std::printf("bare fetch, median     %8.2f s  %9.0f lines/s\n", busca, lidas / busca);
    std::printf("bare fetch, isql       %8.2f s\n", isql);
    std::printf("median export / median fetch %6.2f\n", exportacao / busca);
    std::printf("peak RSS (export and fetch rounds) %8ld KB\n", rssPico);
    std::printf("inconsistency lines    %8d (last round)\n", silencioso.inconsistencias / Rodadas);
    for (const QString& tempo : silencioso.tempos) std::printf("%s\n", qPrintable(tempo));

    const Passos passos = MedePassos(silencioso, QDir(saida->path()).filePath(QStringLiteral("BALANCOGERAL.TXT")));
    std::printf("record 100 step by step, one thread:\n");
    std::printf("  fetch                %8.2f s\n", passos.busca);
    std::printf("  values               %8.2f s\n", passos.valores);
    std::printf("  rendering            %8.2f s\n", passos.renderizacao);
    std::printf("  spill write          %8.2f s\n", passos.gravacaoSpill);
    std::printf("  ordering             %8.2f s\n", passos.ordenacao);
    std::printf("  spill read           %8.2f s\n", passos.leituraSpill);
    std::printf("  final write          %8.2f s\n", passos.gravacaoFinal);
    std::printf("  check of the file    %8.2f s\n", passos.verificacao);
    std::printf("  spill %llu bytes, record-100 lines %llu bytes: %.1f %%\n",
                static_cast<unsigned long long>(passos.bytesSpill), static_cast<unsigned long long>(passos.bytesFinal),
                100.0 * double(passos.bytesSpill) / double(std::max<quint64>(passos.bytesFinal, 1)));

    std::printf("cancel answered (asked for -> run ended):\n");
    for (const auto& [ponto, nome] : {std::pair{PontoCancelamento::Abertura, "record 100 opening (count, statement)"},
                                      std::pair{PontoCancelamento::MeioDaBusca, "half the rows fetched"},
                                      std::pair{PontoCancelamento::MeioDaEscrita, "half the lines written"}})
        std::printf("  %-38s %6.3f s\n", nome, LatenciaCancelamento(silencioso, ponto));
    return 0;
}
