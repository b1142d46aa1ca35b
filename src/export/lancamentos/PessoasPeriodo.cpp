#include "export/lancamentos/PessoasPeriodo.h"

#include "data/BaseDados.h"

namespace qarpa {
namespace {

QString Chave(const QString& empresa, const QString& tipo)
{
    return empresa.trimmed() + QLatin1Char('/') + tipo.trimmed();
}

// The period code goes in as a parameter; the budget-law list is fixed text.
const QString sqlPeriodo = QStringLiteral(
    "SELECT DISTINCT A.EMPRESA,D.TIPO, d.cpf FROM DESDIS A INNER JOIN TABUNIDADE B ON B.PODER = A.PODER "
    "AND B.ORGAO = A.ORGAO AND B.UNIDADE = A.UNIDADE INNER JOIN QARPA_RELCARGO C ON C.EMPRESA = A.EMPRESA "
    "INNER JOIN QARPA_CARGOS D ON D.CODIGO = C.CODIGO WHERE D.CPF IS NOT NULL AND C.QUADR = ? "
    "UNION "
    "SELECT DISTINCT A.EMPRESA,D.TIPO, d.cpf "
    "FROM RECDIS A  "
    "INNER JOIN QARPA_RELCARGO C ON C.EMPRESA = A.EMPRESA "
    "INNER JOIN QARPA_CARGOS D ON D.CODIGO = C.CODIGO WHERE D.CPF IS NOT NULL "
    "AND C.QUADR = ? ");

const QString sqlLoa = QStringLiteral(
    "SELECT DISTINCT A.EMPRESA, D.TIPO, d.cpf FROM DESORC A INNER JOIN TABUNIDADE B ON B.PODER = A.PODER "
    "AND B.ORGAO = A.ORGAO AND B.UNIDADE = A.UNIDADE INNER JOIN QARPA_RELCARGO C ON C.EMPRESA = A.EMPRESA "
    "INNER JOIN QARPA_CARGOS D ON D.CODIGO = C.CODIGO WHERE D.CPF IS NOT NULL AND C.QUADR = 901 UNION "
    "SELECT DISTINCT A.EMPRESA, D.TIPO, d.cpf FROM RECORC A INNER JOIN QARPA_RELCARGO C ON C.EMPRESA = A.EMPRESA "
    "INNER JOIN QARPA_CARGOS D ON D.CODIGO = C.CODIGO WHERE D.CPF IS NOT NULL AND C.QUADR = 901 ");

}  // namespace

void MontaListaPessoas(TDM& dm, const QString& referencia)
{
    DatasetCliente& lista = dm.CdsRet;
    lista.Close();
    lista.setFiltro(QString());
    if (referencia == QLatin1String("901")) {
        lista.CommandText = sqlLoa;
        lista.Params.clear();
    } else {
        lista.CommandText = sqlPeriodo;
        lista.Params = {referencia, referencia};
    }
    lista.Open();
}

PessoasPeriodo::PessoasPeriodo(Dataset& lista)
{
    lista.setFiltro(QString());
    const int empresa = lista.indiceCampoExistente(QStringLiteral("EMPRESA"));
    const int tipo = lista.indiceCampoExistente(QStringLiteral("TIPO"));
    const int cpf = lista.indiceCampoExistente(QStringLiteral("CPF"));
    for (int linha = 0; linha < lista.linhasVisiveis(); ++linha) {
        const QString chave = Chave(lista.valorEm(linha, empresa).value_or(QString()),
                                    lista.valorEm(linha, tipo).value_or(QString()));
        if (!primeiroCpf_.contains(chave)) primeiroCpf_.insert(chave, lista.valorEm(linha, cpf).value_or(QString()));
    }
}

QString PessoasPeriodo::Retorna(const QString& tipo, const QString& empresa) const
{
    return primeiroCpf_.value(Chave(empresa, tipo));
}

}  // namespace qarpa
