#include "reports/calculo/MapaLeisDecretos.h"

#include "data/BaseDados.h"
#include "data/firebird/Comando.h"
#include "data/firebird/Transacao.h"
#include "reports/calculo/DataRelatorio.h"

#include <algorithm>
#include <map>
#include <utility>

namespace qarpa::relatorio {

const std::array<const char*, ColunasMapa> CamposValorMapa = {
    "SUPLEMENTAR", "ESPECIAL", "EXTRA", "ANULACAO", "EXCESSO", "CREDITO", "SUPER", "RESERVA"};

namespace {

// One summing statement: what it sums, its name and its conditions. Its
// head reads "SELECT DESDIS.EMPRESA, DESALD.DECRETO, <expression> AS <name>
// FROM DESALD INNER JOIN DESDIS ... WHERE" and the period follows.
struct Soma {
    const char* expressao;
    const char* condicoes;
};

// In the order of CamposValorMapa.
const std::array<Soma, ColunasMapa> Somas = {{
    {"SUM(DESALD.VALOR)",
     "   AND desald.valor > 0 and desald.ie <= 4 "
     "   AND ((desdis.dotac <> 0) OR (DESDIS.DOTAC = 0 AND COALESCE(DESDIS.CREDITO, 'OR') = 'OR')) "},
    {"SUM(DESALD.VALOR)",
     "   AND desald.valor > 0 and desald.ie <= 4    AND DESDIS.DOTAC = 0 AND DESDIS.CREDITO = 'ES' "},
    {"SUM(DESALD.VALOR)",
     "   AND desald.valor > 0 and desald.ie <= 4    AND (desdis.dotac = 0 AND DESDIS.CREDITO = 'EX' ) "},
    {"SUM(DESALD.VALOR) * -1", "   AND desdis.funcao <> '99'    AND desald.ie=1 and desald.valor < 0 "},
    {"SUM(DESALD.VALOR)", "   AND desdis.funcao <> '99'    AND desald.ie=2 and desald.valor <> 0 "},
    {"SUM(DESALD.VALOR)", "   AND desdis.funcao <> '99'    AND desald.ie=4 and desald.valor <> 0 "},
    {"SUM(DESALD.VALOR)", "   AND desdis.funcao <> '99'    AND desald.ie=3 and desald.valor <> 0 "},
    {"SUM(DESALD.VALOR)", "   AND desdis.funcao = '99' AND DESALD.VALOR < 0 "},
}};

// What each sum adds up, as the progress names it.
const std::array<const char*, ColunasMapa> NomesSomas = {
    "os créditos suplementares", "os créditos especiais", "os créditos extraordinários", "as anulações",
    "o excesso de arrecadação", "as operações de crédito", "o superávit financeiro", "a reserva de contingência"};

const char* const SqlLeiOrcamento = "SELECT PARAMORC.LEI, PARAMORC.DTLEI, PARAMORC.PERCE FROM PARAMORC";

// The decrees dated from the first day to the end of the last day (a decree
// timed later on the last day counts), once per entity whose lines they moved.
const char* const SqlLinhas =
    "SELECT DISTINCT TABEMPRESA.CODAUDESP, DESDIS.EMPRESA,        CADDECRETO.LEI, CADDECRETO.DTLEI, "
    "CADDECRETO.DECRETO,CADDECRETO.DTLAN,        CADDECRETO.DATAPUB, CADDECRETO.NUMPUB FROM CADDECRETO "
    "INNER JOIN DESALD on DESALD.decreto = CADDECRETO.decreto INNER JOIN DESDIS on DESDIS.ficha   = DESALD.ficha  "
    "     INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = DESDIS.EMPRESA WHERE  CADDECRETO.DTLAN>=? AND "
    "CADDECRETO.DTLAN<? ";
// The entity's number goes in as a parameter wherever a filter names it.
const char* const FiltroSomaEntidade =
    "AND desdis.Empresa = ? AND desald.decreto in(select decreto from desald where ficha in "
    "(select ficha from desdis where DESDIS.EMPRESA= ?))";
const char* const FiltroLinhaEntidade = "AND desdis.Empresa = ? ";
// The entity breaks ties between the lines of one decree.
const char* const OrdemLinhas = "ORDER BY CADDECRETO.DTLAN, CADDECRETO.DECRETO, DESDIS.EMPRESA ";

const char* const AtualizacoesEspecial[] = {
    "UPDATE DESDIS SET ESPECIAL=NULL WHERE ESPECIAL=''",
    "UPDATE DESDIS SET ESPECIAL='S' WHERE CREDITO='ES' and (ESPECIAL<>'S' or ESPECIAL IS NULL)  ",
    "UPDATE DESDIS SET ESPECIAL='N' WHERE CREDITO='OR' AND  (ESPECIAL<>'N' OR ESPECIAL IS NULL) ",
    "UPDATE DESDIS SET ESPECIAL=NULL WHERE CREDITO IS NULL AND  ESPECIAL IS NOT NULL ",
};

using ChaveDecreto = std::pair<int, int>;  // EMPRESA, DECRETO
using SomasDecreto = std::map<ChaveDecreto, Decimal>;

QString Data(const fb::Valor& momento)
{
    return momento ? momento->left(10) : QString();
}

SomasDecreto LeSoma(fb::Transacao& transacao, const ConsultaRelatorio& consulta)
{
    SomasDecreto somas;
    fb::Comando comando = Executa(transacao, consulta);
    while (comando.proxima()) {
        const fb::Valor empresa = comando.valor(0);
        const fb::Valor decreto = comando.valor(1);
        const fb::Valor soma = comando.valor(2);
        if (empresa && decreto && soma)
            somas.emplace(ChaveDecreto{empresa->toInt(), decreto->toInt()}, Decimal::Converte(*soma));
    }
    return somas;
}

}  // namespace

std::vector<ConsultaRelatorio> ConsultasMapa(const QString& dt1, const QString& dt2, std::optional<int> entidade)
{
    const QDate inicio = LeDataRelatorio(dt1);
    const QDate fim = LeDataRelatorio(dt2);
    const QString numero = entidade ? QString::number(*entidade) : QString();

    std::vector<ConsultaRelatorio> consultas;
    for (int coluna = 0; coluna < ColunasMapa; ++coluna) {
        const Soma& soma = Somas[coluna];
        ConsultaRelatorio consulta{QStringLiteral("SELECT DESDIS.EMPRESA, DESALD.DECRETO, %1 AS %2   FROM DESALD  "
                                                  "INNER JOIN DESDIS ON DESDIS.FICHA=DESALD.FICHA  WHERE "
                                                  "DESALD.DTLAN>=? AND DESALD.DTLAN<=? %3")
                                       .arg(soma.expressao, CamposValorMapa[coluna], soma.condicoes),
                                   {ParametroData(inicio), ParametroData(fim)}};
        if (entidade) {
            consulta.sql += FiltroSomaEntidade;
            consulta.parametros.insert(consulta.parametros.end(), {numero, numero});
        }
        consulta.sql += " GROUP BY DESDIS.EMPRESA, DESALD.DECRETO";
        consultas.push_back(std::move(consulta));
    }
    consultas.push_back({SqlLeiOrcamento, {}});
    ConsultaRelatorio linhas{SqlLinhas, {ParametroData(inicio), ParametroData(fim.addDays(1))}};
    if (entidade) {
        linhas.sql += FiltroLinhaEntidade;
        linhas.parametros.push_back(numero);
    }
    linhas.sql += OrdemLinhas;
    consultas.push_back(std::move(linhas));
    return consultas;
}

void AlinhaEspecialComCredito(TDM& dm)
{
    dm.Conexao.Open();
    fb::Transacao transacao(dm.Conexao.anexo(), fb::ModoTransacao::Escrita);
    for (const char* sql : AtualizacoesEspecial) fb::Comando(transacao, QString::fromLatin1(sql)).executa();
    transacao.commit();
}

MapaLeisDecretos CalculaMapaLeisDecretos(TDM& dm, const QString& dt1, const QString& dt2,
                                         const EscolhaEntidade& escolha)
{
    const PreparoMapa preparo = PreparaMapaLeisDecretos(dm, dt1, dt2, escolha);
    dm.Conexao.Open();
    return LeMapaLeisDecretos(dm.Conexao.anexo(), preparo);
}

PreparoMapa PreparaMapaLeisDecretos(TDM& dm, const QString& dt1, const QString& dt2, const EscolhaEntidade& escolha)
{
    const std::optional<int> entidade = EntidadeEscolhida(dm, escolha);
    PreparoMapa preparo{{}, ConsultasMapa(dt1, dt2, entidade)};
    preparo.cabecalho = MontaCabecalhoEntidade(dm, TituloMapa, entidade, dt1, dt2);
    AlinhaEspecialComCredito(dm);
    return preparo;
}

MapaLeisDecretos LeMapaLeisDecretos(fb::Conexao& conexao, const PreparoMapa& preparo, const Andamento& andamento)
{
    const std::vector<ConsultaRelatorio>& consultas = preparo.consultas;
    const int etapas = int(consultas.size());
    auto etapa = [&](const QString& texto, int feitas) {
        if (andamento) andamento(texto, feitas, etapas);
    };
    MapaLeisDecretos mapa;
    mapa.cabecalho = preparo.cabecalho;

    fb::Transacao transacao(conexao, fb::ModoTransacao::Leitura);
    std::array<SomasDecreto, ColunasMapa> somas;
    for (int coluna = 0; coluna < ColunasMapa; ++coluna) {
        etapa(QString::fromUtf8("Somando %1").arg(QString::fromUtf8(NomesSomas[size_t(coluna)])), coluna);
        somas[coluna] = LeSoma(transacao, consultas[coluna]);
    }

    QString leiOrcamento;
    etapa(QString::fromUtf8("Lendo a lei do orçamento"), ColunasMapa);
    {
        fb::Comando parametros = Executa(transacao, consultas[ColunasMapa]);
        if (parametros.proxima()) leiOrcamento = parametros.valor(QStringLiteral("LEI")).value_or(QString());
    }

    etapa(QString::fromUtf8("Lendo os decretos do período"), ColunasMapa + 1);
    fb::Comando linhas = Executa(transacao, consultas[ColunasMapa + 1]);
    const int colunaCodigo = linhas.indiceColuna(QStringLiteral("CODAUDESP"));
    const int colunaEmpresa = linhas.indiceColuna(QStringLiteral("EMPRESA"));
    const int colunaLei = linhas.indiceColuna(QStringLiteral("LEI"));
    const int colunaDataLei = linhas.indiceColuna(QStringLiteral("DTLEI"));
    const int colunaDecreto = linhas.indiceColuna(QStringLiteral("DECRETO"));
    const int colunaData = linhas.indiceColuna(QStringLiteral("DTLAN"));
    while (linhas.proxima()) {
        LinhaMapa linha;
        linha.codaudesp = linhas.valor(colunaCodigo).value_or(QString());
        linha.empresa = linhas.valor(colunaEmpresa).value_or(QString()).toInt();
        linha.lei = linhas.valor(colunaLei).value_or(QString());
        linha.dtlei = Data(linhas.valor(colunaDataLei));
        linha.decreto = linhas.valor(colunaDecreto).value_or(QString());
        linha.dtlan = Data(linhas.valor(colunaData));
        const ChaveDecreto chave{linha.empresa, linha.decreto.toInt()};
        for (int coluna = 0; coluna < ColunasMapa; ++coluna) {
            const auto achada = somas[coluna].find(chave);
            if (achada == somas[coluna].end()) continue;
            linha.valores[coluna] = achada->second;
            mapa.totais[coluna] += achada->second;
        }
        // Cancellations, excess revenue and credit operations (columns 3 to 5).
        const bool moveFontes = std::any_of(linha.valores.begin() + 3, linha.valores.begin() + 6,
                                            [](const std::optional<Decimal>& valor) { return valor && !valor->EhZero(); });
        linha.leiSublinhada = linha.lei == leiOrcamento && moveFontes;
        mapa.linhas.push_back(std::move(linha));
    }
    etapa(QString::fromUtf8("Decretos lidos"), etapas);
    return mapa;
}

}  // namespace qarpa::relatorio
