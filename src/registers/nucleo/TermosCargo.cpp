/*
 * Holds the SQL of the person list and of the terms list, and the three writes to QARPA_RELCARGO.
 * Each write goes through Executa, which starts a transaction through the data module and runs one
 * statement, leaving commit and rollback to the caller.
 */
#include "registers/nucleo/TermosCargo.h"

#include "data/BaseDados.h"
#include "data/EntidadeCadastrada.h"
#include "data/firebird/Comando.h"

#include <QStringList>

namespace qarpa {
namespace {

// Dates go to the database as dd/MM/yyyy text, the form termoAtual parses when reading them back.
QString Data(const QDate& data) { return data.toString(QStringLiteral("dd/MM/yyyy")); }

std::vector<Valor> Parametros(const Termo& t) {
    // The order matches the placeholders of the insert, the delete and the replica: codigo,
    // datainicio, datafim, quadr, empresa.
    return {QString::number(t.codigo), Data(t.inicio), Data(t.fim), QString::number(t.quadr), QString::number(t.empresa)};
}

// Nothing is committed here; the affected row count is returned.
long long Executa(TDM& dm, const QString& sql, const std::vector<Valor>& parametros) {
    dm.IniciaTransacao();
    fb::Comando comando(*dm.Transacao, sql);
    comando.executa(parametros);
    return comando.linhasAfetadas();
}

}  // namespace

QString SqlPessoasTermo() {
    return QStringList{"SELECT A.CODIGO, A.NOME, CASE", "WHEN A.TIPO = 2 THEN 'CONTADOR'",
                       "ELSE 'ORDENADOR' END AS CARGO", "FROM QARPA_CARGOS A", "ORDER BY 1"}
        .join(QStringLiteral("\r\n"));
}

QString SqlTermos() {
    return QStringList{"select a.*,",
                       "b.nome as nomeempresa,",
                       "c.nome as nomecargo,",
                       "case",
                       "when c.tipo = 2 then 'CONTADOR'",
                       "else 'ORDENADOR' end as cargo,",
                       "case when a.quadr = '901' then 'LOA'",
                       QString::fromUtf8("when a.quadr = '401' then '1º QUADRIMESTRE'"),
                       QString::fromUtf8("when a.quadr = '402' then '2º QUADRIMESTRE'"),
                       QString::fromUtf8("when a.quadr = '403' then '3º QUADRIMESTRE'"),
                       QString::fromUtf8("when a.quadr = '999' then 'BALANÇO GERAL'"),
                       "END AS TIPO",
                       "from qarpa_relcargo a",
                       "left join tabempresa b on b.empresa = a.empresa",
                       "left join qarpa_cargos c on c.codigo = a.codigo"}
        .join(QStringLiteral("\r\n"));
}

bool EntidadeCadastrada(TDM& dm, const QString& empresa) {
    bool inteiro = false;
    // The text is trimmed first; text that is not a whole number, such as 12a, is never looked up
    // and gives false.
    const int numero = empresa.trimmed().toInt(&inteiro);
    return inteiro && EntidadeCadastrada(dm, numero);
}

void IncluiTermo(TDM& dm, const Termo& termo) {
    Executa(dm,
            QStringLiteral("insert into qarpa_relcargo (codigo, datainicio, datafim, quadr, empresa) "
                           "values (?, ?, ?, ?, ?)"),
            Parametros(termo));
}

int ExcluiTermo(TDM& dm, const Termo& termo) {
    // Returns the rows deleted, every row equal in all five fields.
    return int(Executa(dm,
                       QStringLiteral("delete from qarpa_relcargo where codigo = ? and datainicio = ? "
                                      "and datafim = ? and quadr = ? and empresa = ?"),
                       Parametros(termo)));
}

int ReplicaTermo(TDM& dm, const Termo& termo) {
    // The term's own entity is the one it is copied from.
    return int(Executa(
        dm,
        QStringLiteral("insert into qarpa_relcargo (codigo, datainicio, datafim, quadr, empresa) "
                       "select t.codigo, t.datainicio, t.datafim, t.quadr, e.empresa "
                       "from (select cast(? as integer) as codigo, cast(? as date) as datainicio, "
                       "cast(? as date) as datafim, cast(? as integer) as quadr, cast(? as integer) as origem "
                       "from rdb$database) t "
                       "join tabempresa e on e.empresa <> t.origem "
                       "where not exists (select 1 from qarpa_relcargo r where r.codigo = t.codigo "
                       "and r.datainicio = t.datainicio and r.datafim = t.datafim and r.quadr = t.quadr "
                       "and r.empresa = e.empresa)"),
        Parametros(termo)));
}

}  // namespace qarpa
