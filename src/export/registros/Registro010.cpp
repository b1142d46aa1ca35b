// Record 010: one line per responsible-person assignment of the period.
#include "common/Funcoes.h"
#include "data/BaseDados.h"
#include "export/formato/Layouts.h"
#include "export/registros/Registros.h"

namespace qarpa {
namespace {

const QString Legenda010 = QStringLiteral("010 - Ordenadores/Contadores");

// One half of the union: the persons of one type with the period's condition.
const QString SelecaoAutorizadores = QStringLiteral(
    "SELECT DISTINCT B.CODAUDESP AS CODUOQAR, D.TIPO, D.CPF, D.NOME, D.CARGO, D.IDENTIDADE, D.ORGAOEMISSOR, "
    "D.DATAEMISSAO, D.ENDERECO, D.BAIRRO, D.CIDADE, D.UF, D.CEP, D.foneresidencial, D.fonecomercial, D.CELULAR, "
    "D.EMAIL, C.datainicio, C.DATAFIM FROM QARPA_RELCARGO C INNER JOIN TABEMPRESA B ON B.EMPRESA = C.EMPRESA "
    "INNER JOIN QARPA_CARGOS D ON D.CODIGO = C.CODIGO WHERE D.TIPO = '1'  ");
const QString SelecaoContadores = QStringLiteral(
    "SELECT DISTINCT B.CODAUDESP AS CODUOQAR, D.TIPO, "
    "D.CPF, D.NOME, D.CARGO, D.IDENTIDADE, D.ORGAOEMISSOR, D.DATAEMISSAO, "
    "D.ENDERECO, D.BAIRRO, D.CIDADE, D.UF, D.CEP, D.foneresidencial, D.fonecomercial, "
    "D.CELULAR, D.EMAIL, "
    "C.datainicio, C.DATAFIM "
    "FROM QARPA_RELCARGO C "
    "INNER JOIN TABEMPRESA B ON B.EMPRESA = C.EMPRESA "
    "INNER JOIN QARPA_CARGOS D ON D.CODIGO = C.CODIGO "
    "WHERE D.TIPO = '2' ");

struct Condicao {
    QString texto;
    std::vector<Valor> parametros;
};

// Dates of the period as the short format reads them ("dd/mm/yyyy").
struct Periodo {
    QString inicio;
    QString fim;
};

Periodo PeriodoDoRegistro(const DadosExportacao& dados) {
    if (dados.Referencia == QLatin1String("901"))
        return {QStringLiteral("01/01/") + dados.Ano, QStringLiteral("30/04/") + dados.Ano};
    return {QString(dados.Inicio).replace(QLatin1Char('.'), QLatin1Char('/')),
            QString(dados.Fim).replace(QLatin1Char('.'), QLatin1Char('/'))};
}

// The entity, the term dates and the period code travel as parameters.
Condicao CondicaoPessoas(const DadosExportacao& dados, const Periodo& periodo) {
    Condicao condicao;
    const bool loa = dados.Referencia == QLatin1String("901");
    if (dados.entidadeEscolhida()) {
        condicao.texto = loa ? QStringLiteral(" AND C.EMPRESA IN (SELECT DESORC.EMPRESA FROM DESORC WHERE DESORC.EMPRESA = ?)")
                             : QStringLiteral(" AND C.EMPRESA IN (SELECT DESDIS.EMPRESA FROM DESDIS WHERE DESDIS.EMPRESA = ?)");
        condicao.parametros.push_back(dados.Entidade);
    }
    if (!loa) {
        condicao.texto += QStringLiteral(
            " AND ((C.DATAINICIO >= ? AND C.DATAINICIO <= ?) OR (C.DATAFIM >= ? AND C.DATAFIM <= ?) ) ");
        condicao.parametros.insert(condicao.parametros.end(), {periodo.inicio, periodo.fim, periodo.inicio, periodo.fim});
    }
    condicao.texto += QStringLiteral(" AND C.QUADR = ? ");
    condicao.parametros.push_back(dados.Referencia);
    return condicao;
}

// "2" when the chosen entity's own type is "2"; the consolidated file is "1".
QString EsferaDaEntidade(const DadosExportacao& dados, TDM& dm) {
    if (!dados.entidadeEscolhida())
        return QStringLiteral("1");
    DatasetCliente& entidade = dm.CdsAux2;
    entidade.Close();
    entidade.CommandText = QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ? ");
    entidade.Params = {dados.Entidade};
    entidade.Open();
    const bool tipo2 = entidade.texto(QStringLiteral("TIPO")).trimmed() == QLatin1String("2");
    entidade.Close();
    return tipo2 ? QStringLiteral("2") : QStringLiteral("1");
}

QString DDMMYYYY(const QString& data) {
    return ConverteData(data).toString(QStringLiteral("ddMMyyyy"));
}

// An issue date left empty is the zero date of the platform, 30/12/1899.
QString DataEmissao(const QString& data) {
    return data.trimmed().isEmpty() ? QStringLiteral("30121899") : DDMMYYYY(data);
}

}  // namespace

void Registro_010(const DadosExportacao& dados, TDM& dm, SaidaRegistros& saida) {
    saida.andamento.CRIAR_ARQ(Legenda010);

    const Periodo periodo = PeriodoDoRegistro(dados);
    // A period date that does not read is a conversion error, before any query.
    const QString inicioPeriodo = DDMMYYYY(periodo.inicio);
    const QString fimPeriodo = DDMMYYYY(periodo.fim);

    const Condicao condicao = CondicaoPessoas(dados, periodo);
    DatasetCliente& pessoas = dm.CdsGeral;
    pessoas.Close();
    pessoas.CommandText = SelecaoAutorizadores + condicao.texto + QStringLiteral(" UNION ALL ") + SelecaoContadores +
                          condicao.texto + QStringLiteral(" ");
    pessoas.Params = condicao.parametros;
    pessoas.Params.insert(pessoas.Params.end(), condicao.parametros.begin(), condicao.parametros.end());
    pessoas.Open();

    const int total = pessoas.recordCount();
    saida.andamento.progressoLinhas(0, total);
    const QString esfera = total > 0 ? EsferaDaEntidade(dados, dm) : QString();

    int escritas = 0;
    for (pessoas.primeiro(); !pessoas.eof(); pessoas.proximo()) {
        ++saida.Sequencia;
        const auto coluna = [&pessoas](const char* nome) { return pessoas.texto(QString::fromLatin1(nome)); };
        const ValoresRegistro valores{
            {QStringLiteral("ESFERA"), esfera},
            {QStringLiteral("CODUOQAR"), coluna("CODUOQAR")},
            {QStringLiteral("CPF"), coluna("CPF")},
            {QStringLiteral("INICIO_PERIODO"), inicioPeriodo},
            {QStringLiteral("FIM_PERIODO"), fimPeriodo},
            {QStringLiteral("TIPO"), coluna("TIPO")},
            {QStringLiteral("NOME"), coluna("NOME")},
            {QStringLiteral("CARGO"), coluna("CARGO")},
            {QStringLiteral("IDENTIDADE"), coluna("IDENTIDADE")},
            {QStringLiteral("ORGAOEMISSOR"), coluna("ORGAOEMISSOR")},
            {QStringLiteral("DATAEMISSAO"), DataEmissao(coluna("DATAEMISSAO"))},
            {QStringLiteral("ENDERECO"), coluna("ENDERECO")},
            {QStringLiteral("BAIRRO"), coluna("BAIRRO")},
            {QStringLiteral("CIDADE"), coluna("CIDADE")},
            {QStringLiteral("CEP"), coluna("CEP")},
            {QStringLiteral("UF"), coluna("UF")},
            {QStringLiteral("FONERESIDENCIAL"), coluna("FONERESIDENCIAL")},
            {QStringLiteral("FONECOMERCIAL"), coluna("FONECOMERCIAL")},
            {QStringLiteral("CELULAR"), coluna("CELULAR")},
            {QStringLiteral("EMAIL"), coluna("EMAIL")},
        };
        saida.Arquivo.escreveRegistro(Layout010, valores);
        saida.andamento.progressoLinhas(++escritas, total);
    }
    pessoas.Close();

    saida.andamento.Fecha_arq(escritas);
}

}  // namespace qarpa
