/*
 * Computes the transfers report in two steps. PreparaRepasses takes the month range and the
 * heading from the data module, and LeRepasses runs both statements in one read-only transaction:
 * first the entity label, then every month's sums at once. It then builds one line per month from
 * the first to the last month, adding each line into the column totals. CalculaRepasses chains the
 * two steps on the data module's own connection. A month with no payments still gets a line, with
 * default-constructed amounts.
 */
#include "reports/calculo/Repasses.h"

#include "common/ConverteInteiro.h"
#include "common/Funcoes.h"
#include "data/BaseDados.h"
#include "data/firebird/Comando.h"
#include "data/firebird/Transacao.h"

#include <map>

namespace qarpa::relatorio {

// These names are both the SQL aliases and the printed field names, so their order must match
// Recebedores and the header's column order.
const std::array<const char*, ColunasRepasse> CamposValorRepasse = {
    "CM", "FME", "FUNDEB", "FMS", "FMAS", "IPM", "SAAE", "OUTROS"};

namespace {

// The receivers each column sums, in the order of CamposValorRepasse. A
// receiver without a type falls in none.
const std::array<const char*, ColunasRepasse> Recebedores = {
    "TRD.tipo_tce = 2", "TRD.tipo_tce = 4", "TRD.tipo_tce = 6", "TRD.tipo_tce = 3",
    "TRD.tipo_tce = 5", "TRD.tipo_tce = 10", "TRD.tipo_tce = 7", "TRD.tipo_tce NOT IN (1,2,3,4,5,6,7,10)"};

// The default entity only labels the rows, whatever its type.
const char* const SqlOrgao =
    "SELECT B.CODAUDESP||'-'||B.NOME AS ORGAO_ENTIDADE FROM CADCLI A "
    "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA";

// Builds the month number, then one sum per column. Each sum counts VAPAG only where that column's
// receiver condition holds, and COALESCE turns a column with no match into 0. For example, a
// payment to a receiver of type 4 lands in FME. A payment to a receiver of type 1 lands in no
// column, because OUTROS excludes type 1.
QString SqlMeses()
{
    QString sql = QStringLiteral("SELECT EXTRACT(MONTH FROM Z.DTPAG) AS MES");
    for (int coluna = 0; coluna < ColunasRepasse; ++coluna)
        sql += QStringLiteral(", COALESCE(SUM(CASE WHEN %1 THEN Z.VAPAG END),0) AS %2")
                   .arg(Recebedores[coluna], CamposValorRepasse[coluna]);
    // The two placeholders are the first and last month, bound in that order. Only payers of type
    // 1 on budget lines starting with 3237 count, and GROUP BY 1 gives one row per month.
    sql += QStringLiteral(
        " FROM VIEWVAPAG Z  INNER JOIN DESPES Y ON Y.PKEMP = Z.PKEMP  INNER JOIN DESDIS W ON W.FICHA = Y.FICHA  "
        "INNER JOIN TRANSFENTIDADE TRANSF ON TRANSF.transfentidade = Y.transfentidade  "
        "INNER JOIN TABEMPRESA TRO ON TRO.EMPRESA = TRANSF.entidadeorigem   "
        "INNER JOIN TABEMPRESA TRD ON TRD.EMPRESA = TRANSF.entidadedestino  "
        "WHERE W.BALCO LIKE '3237%' AND TRO.tipo_tce = 1 "
        "AND EXTRACT(MONTH FROM Z.DTPAG) BETWEEN ? AND ? GROUP BY 1");
    return sql;
}

// Takes the two characters after the first dot of a dd.mm.yyyy string, so a month part "03" gives
// 3.
int MesDe(const QString& dt)
{
    return ConverteInteiro(dt.mid(3, 2));
}

}  // namespace

std::vector<ConsultaRelatorio> ConsultasRepasses(int primeiroMes, int ultimoMes)
{
    // The first statement takes no parameters. The second gets the months as text for its two
    // placeholders.
    return {{SqlOrgao, {}}, {SqlMeses(), {QString::number(primeiroMes), QString::number(ultimoMes)}}};
}

Repasses CalculaRepasses(TDM& dm, const QString& dt1, const QString& dt2, const EscolhaEntidade& escolha)
{
    // Preparing first means an entity choice without a number is refused before the connection is
    // opened.
    const PreparoRepasses preparo = PreparaRepasses(dm, dt1, dt2, escolha);
    dm.Conexao.Open();
    return LeRepasses(dm.Conexao.anexo(), preparo);
}

PreparoRepasses PreparaRepasses(TDM& dm, const QString& dt1, const QString& dt2, const EscolhaEntidade& escolha)
{
    const std::optional<int> entidade = EntidadeEscolhida(dm, escolha);
    PreparoRepasses preparo;
    preparo.primeiroMes = MesDe(dt1);
    preparo.ultimoMes = MesDe(dt2);
    preparo.cabecalho = MontaCabecalhoEntidade(dm, TituloRepasses, entidade, dt1, dt2);
    return preparo;
}

Repasses LeRepasses(fb::Conexao& conexao, const PreparoRepasses& preparo, const Andamento& andamento)
{
    const int primeiroMes = preparo.primeiroMes;
    const int ultimoMes = preparo.ultimoMes;
    Repasses repasses;
    repasses.cabecalho = preparo.cabecalho;
    // An inverted range returns the heading alone and runs no statement.
    if (primeiroMes > ultimoMes) return repasses;

    const std::vector<ConsultaRelatorio> consultas = ConsultasRepasses(primeiroMes, ultimoMes);
    const int etapas = int(consultas.size());
    fb::Transacao transacao(conexao, fb::ModoTransacao::Leitura);
    QString orgao;
    if (andamento) andamento(QString::fromUtf8("Lendo a entidade"), 0, etapas);
    {
        // Only the first row is read. With no row, orgao stays empty and every line gets an empty
        // label.
        fb::Comando consulta = Executa(transacao, consultas[0]);
        if (consulta.proxima()) orgao = consulta.valor(0).value_or(QString());
    }
    // Progress goes 0, 1, then the statement count (2), one report per finished statement.
    if (andamento) andamento(QString::fromUtf8("Somando os pagamentos de cada mês"), 1, etapas);
    std::map<int, std::array<Decimal, ColunasRepasse>> porMes;
    fb::Comando meses = Executa(transacao, consultas[1]);
    while (meses.proxima()) {
        // GROUP BY gives each month at most once, so the amounts are assigned rather than added.
        std::array<Decimal, ColunasRepasse>& valores = porMes[meses.valor(0).value_or(QString()).toInt()];
        for (int coluna = 0; coluna < ColunasRepasse; ++coluna)
            valores[coluna] = Decimal::Converte(meses.valor(coluna + 1).value_or(QStringLiteral("0")));
    }

    // Walks every month of the range, not only the months returned, so porMes[mes] inserts an
    // empty entry for a month without payments.
    for (int mes = primeiroMes; mes <= ultimoMes; ++mes) {
        LinhaRepasse linha{NomeMes(QString::number(mes)), orgao, porMes[mes]};
        for (int coluna = 0; coluna < ColunasRepasse; ++coluna) repasses.totais[coluna] += linha.valores[coluna];
        repasses.linhas.push_back(std::move(linha));
    }
    if (andamento) andamento(QString::fromUtf8("Pagamentos somados"), etapas, etapas);
    return repasses;
}

}  // namespace qarpa::relatorio
