// Measures the map of laws and decrees and the transfers report on a demo
// with volume (1,000,000 payments, 10,000 decrees and 1,000,000 journal lines
// by default): each computation against its statements run alone by isql in
// the same run, the time to lay out and write each PDF, and the time to write
// each CSV spreadsheet against its computation, annex 7's too (the files are
// left in the demo folder).
//   bench_relatorios [payments] [decrees] [demo folder] [journal lines]   (built when missing)
#include "common/Dialogos.h"
#include "config/AmbienteConfig.h"
#include "data/BaseDados.h"
#include "errors/AcoesAplicacao.h"
#include "reports/calculo/ExecucaoRREO07.h"
#include "reports/calculo/MapaLeisDecretos.h"
#include "reports/calculo/Repasses.h"
#include "reports/layouts/LayoutMapaLeisDecretos.h"
#include "reports/layouts/LayoutRepasses.h"
#include "reports/motor/Desenho.h"
#include "reports/planilha/PlanilhasRelatorios.h"

#include "Silencioso.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

using namespace qarpa;
using namespace qarpa::relatorio;

namespace {

using bench::Silencioso;

[[noreturn]] void Falha(const QString& texto)
{
    std::fprintf(stderr, "bench_relatorios: %s\n", qPrintable(texto));
    std::exit(1);
}

QString Isql()
{
    return QStandardPaths::findExecutable(QStringLiteral("isql-fb")).isEmpty() ? QStringLiteral("isql")
                                                                               : QStringLiteral("isql-fb");
}

// Runs a script with isql, output to /dev/null; seconds.
double RodaIsql(const QString& banco, const QString& script)
{
    QTemporaryDir temp;
    QFile arquivo(temp.filePath(QStringLiteral("script.sql")));
    if (!arquivo.open(QIODevice::WriteOnly)) Falha(QStringLiteral("cannot write the isql script"));
    arquivo.write(script.toUtf8());
    arquivo.close();
    QProcess processo;
    processo.setStandardOutputFile(QStringLiteral("/dev/null"));
    QElapsedTimer relogio;
    relogio.start();
    processo.start(Isql(), {QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-ch"), QStringLiteral("UTF8"),
                            QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-i"), arquivo.fileName(),
                            banco});
    if (!processo.waitForFinished(-1) || processo.exitCode() != 0)
        Falha(QStringLiteral("isql failed: %1").arg(QString::fromUtf8(processo.readAllStandardError())));
    return relogio.elapsed() / 1000.0;
}

// The statement with its parameters written in as literals.
QString ComLiterais(const ConsultaRelatorio& consulta)
{
    static const QRegularExpression data(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d{4})$"));
    QString sql;
    std::size_t parametro = 0;
    for (const QChar caractere : consulta.sql) {
        if (caractere != QLatin1Char('?')) {
            sql += caractere;
            continue;
        }
        const QString valor = consulta.parametros.at(parametro++).value_or(QString());
        const QRegularExpressionMatch partes = data.match(valor);
        sql += QLatin1Char('\'') +
               (partes.hasMatch() ? partes.captured(1) + '.' + partes.captured(2) + '.' + partes.captured(3) : valor) +
               QLatin1Char('\'');
    }
    return sql + QStringLiteral(";\n");
}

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
    static const std::array<const char*, 8> condicoes = {
        "AND TRD.tipo_tce = 2 ", "AND TRD.tipo_tce = 4 ", "AND TRD.tipo_tce = 6 ", "AND TRD.tipo_tce = 3 ",
        "AND TRD.tipo_tce = 5 ", "AND TRD.tipo_tce = 10 ", "AND TRD.tipo_tce = 7 ",
        "AND TRD.tipo_tce NOT IN (1,2,3,4,5,6,7,10)   "};
    QString script = QStringLiteral("SET HEADING OFF;\n");
    for (int mes = 1; mes <= 12; ++mes) {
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
        script += QStringLiteral(" FROM CADCLI A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA WHERE B.TIPO_TCE = 1;\n");
    }
    return script;
}

void GaranteDemo(const QString& pasta, int pagamentos, int decretos, int linhasDiario)
{
    const QByteArray medida = QByteArray::number(pagamentos) + ' ' + QByteArray::number(decretos) + ' ' +
                              QByteArray::number(linhasDiario);
    const QString marca = pasta + QStringLiteral("/VOLUME");
    QFile lida(marca);
    if (lida.open(QIODevice::ReadOnly) && lida.readAll().trimmed() == medida) return;
    std::printf("building the demo with %d payments, %d decrees and %d journal lines in %s\n", pagamentos, decretos,
                linhasDiario, qPrintable(pasta));
    if (QProcess::execute(QStringLiteral(QARPA_GERA_DEMO), {pasta, QString::number(linhasDiario)}) != 0)
        Falha(QStringLiteral("gera-demo failed"));
    QFile modelo(QStringLiteral(QARPA_VOLUME_SQL));
    if (!modelo.open(QIODevice::ReadOnly)) Falha(QStringLiteral("cannot read %1").arg(modelo.fileName()));
    QString script = QString::fromUtf8(modelo.readAll());
    script.replace(QStringLiteral("@PAGAMENTOS@"), QString::number(pagamentos))
        .replace(QStringLiteral("@COMPROMISSOS@"), QString::number(std::max(10, pagamentos / 100)))
        .replace(QStringLiteral("@DECRETOS@"), QString::number(decretos));
    const double carga = RodaIsql(pasta + QStringLiteral("/ARQ2016/MORV2016.FDB"), script);
    std::printf("volume loaded in %.1f s\n", carga);
    QFile escrita(marca);
    if (!escrita.open(QIODevice::WriteOnly)) Falha(QStringLiteral("cannot write %1").arg(marca));
    escrita.write(medida);
}

template <typename Calculo>
double Cronometra(Calculo calculo)
{
    QElapsedTimer relogio;
    relogio.start();
    calculo();
    return relogio.elapsed() / 1000.0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList argumentos = app.arguments();
    const int pagamentos = argumentos.value(1, QStringLiteral("1000000")).toInt();
    const int decretos = argumentos.value(2, QStringLiteral("10000")).toInt();
    const int linhasDiario = argumentos.value(4, QStringLiteral("1000000")).toInt();
    if (pagamentos <= 0 || decretos <= 0 || linhasDiario <= 0)
        Falha(QStringLiteral("usage: bench_relatorios [payments] [decrees] [demo folder] [journal lines]"));
    const QString pasta = QDir(argumentos.value(3, QStringLiteral("/tmp/qarpa-demo-relatorios"))).absolutePath();
    GaranteDemo(pasta, pagamentos, decretos, linhasDiario);
    const QString banco = pasta + QStringLiteral("/ARQ2016/MORV2016.FDB");

    AmbienteConfig ambiente = AmbienteConfigPadrao();
    ambiente.pastaForcada = pasta;
    DefineAmbienteConfig(ambiente);
    Silencioso silencioso;
    const QString dt1 = QStringLiteral("01.01.2016");
    const QString dt2 = QStringLiteral("31.12.2016");

    // isql first, each script twice so that both sides find the pages cached.
    QString atualizacoes;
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
    const double isqlMesAMes = RodaIsql(banco, ScriptMesAMes());

    TDM dm(silencioso, silencioso);
    const EscolhaEntidade consolidado;
    MapaLeisDecretos mapa;
    Repasses repasses;
    const double tempoMapa = Cronometra([&] { mapa = CalculaMapaLeisDecretos(dm, dt1, dt2, consolidado); });
    const double tempoRepasses = Cronometra([&] { repasses = CalculaRepasses(dm, dt1, dt2, consolidado); });
    // Laying out (two passes) and writing the PDF, apart.
    const auto pdf = [&pasta](const Documento& documento, const char* arquivo, const QString& titulo) {
        return Cronometra([&] { GravaPdf(documento, pasta + QLatin1Char('/') + QLatin1String(arquivo), titulo); });
    };
    Documento documentoMapa;
    Documento documentoRepasses;
    const double layoutMapa = Cronometra([&] { documentoMapa = DocumentoMapaLeisDecretos(mapa); });
    const double pdfMapa = pdf(documentoMapa, "leis.pdf", TituloMapa);
    const double layoutRepasses = Cronometra([&] { documentoRepasses = DocumentoRepasses(repasses); });
    const double pdfRepasses = pdf(documentoRepasses, "repasses.pdf", TituloRepasses);

    // The spreadsheets: the rows taken from the computation and written out.
    const PeriodoRelatorio periodo{dt1, dt2};
    const auto csv = [&pasta](const auto& planilha, const char* arquivo) {
        return Cronometra([&] { GravaPlanilha(planilha(), pasta + QLatin1Char('/') + QLatin1String(arquivo)); });
    };
    const double csvMapa = csv([&] { return PlanilhaMapaLeisDecretos(mapa, periodo); }, "leis.csv");
    const double csvRepasses = csv([&] { return PlanilhaRepasses(repasses, periodo); }, "repasses.csv");
    RelatorioRREO07 anexo7;
    const double tempoAnexo7 = Cronometra([&] { anexo7 = ExecutaRREO07(dm, periodo); });
    const double csvAnexo7 = csv([&] { return PlanilhaRREO07(anexo7, periodo); }, "rreo07.csv");

    std::printf("map of laws and decrees (%d decrees, %zu lines)\n", decretos, mapa.linhas.size());
    std::printf("  computation              %8.2f s\n", tempoMapa);
    std::printf("  its statements in isql   %8.2f s   ratio %.2f\n", isqlMapa, tempoMapa / isqlMapa);
    std::printf("  layout                   %8.2f s   (%zu pages)\n", layoutMapa, documentoMapa.paginas.size());
    std::printf("  PDF                      %8.2f s\n", pdfMapa);
    std::printf("  CSV                      %8.3f s   ratio to the computation %.4f\n", csvMapa, csvMapa / tempoMapa);
    std::printf("transfers, January to December (%d payments)\n", pagamentos);
    std::printf("  computation              %8.2f s\n", tempoRepasses);
    std::printf("  its statements in isql   %8.2f s   ratio %.2f\n", isqlRepasses, tempoRepasses / isqlRepasses);
    std::printf("  layout                   %8.2f s   (%zu pages)\n", layoutRepasses, documentoRepasses.paginas.size());
    std::printf("  PDF                      %8.2f s\n", pdfRepasses);
    std::printf("  CSV                      %8.3f s   ratio to the computation %.4f\n", csvRepasses,
                csvRepasses / tempoRepasses);
    std::printf("  one statement a month with eight sub-selects each, in isql  %8.2f s\n", isqlMesAMes);
    std::printf("RREO annex 7, January to December (%d journal lines, %zu lines)\n", linhasDiario,
                anexo7.calculo.linhas.size());
    std::printf("  computation              %8.2f s\n", tempoAnexo7);
    std::printf("  CSV                      %8.3f s   ratio to the computation %.4f\n", csvAnexo7, csvAnexo7 / tempoAnexo7);
    return 0;
}
