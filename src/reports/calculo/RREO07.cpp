#include "reports/calculo/RREO07.h"

#include "common/Excecoes.h"
#include "data/firebird/Comando.h"
#include "data/firebird/Transacao.h"

#include <QHash>
#include <QRegularExpression>

namespace qarpa {

const std::array<const char*, QuantidadeColunasRREO07> CamposRREO07 = {
    "RP_ANT", "RP_EXER", "RP_CANC", "RP_PAGO", "RP_APAGAR",
    "RPN_ANT", "RPN_EXER", "RPN_CANC", "RPN_PAGO", "RPN_APAGAR"};

namespace {

struct Validacao {
    const char* sql;
    const char* mensagem;
};

const Validacao Validacoes[] = {
    {"SELECT DESPES.* FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA=DESPES.FICHA INNER JOIN DESFOR ON "
     "DESFOR.CODIF=DESPES.CODIF WHERE DESDIS.BALCO LIKE '3211%' AND VADEM>=0 AND (DESPES.CODLO_ANT IS NULL OR "
     "SUBSTRING(DESPES.CODLO_ANT FROM 5 FOR 2) = '') ",
     "Operação Cancelada!\rExistem Registros de Restos a Pagar sem Poder e Orgão Definidos,\rclique no botão restos e "
     "altere as informações!!!"},
    {"SELECT DESPES.* FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA=DESPES.FICHA INNER JOIN DESFOR ON "
     "DESFOR.CODIF=DESPES.CODIF WHERE DESDIS.BALCO LIKE '3211%' AND VADEM>=0 AND (DESPES.CATEC_ANT IS NULL OR "
     "SUBSTRING(DESPES.CATEC_ANT FROM 5 FOR 2) = '') ",
     "Operação Cancelada!\rExistem Registros de Restos a Pagar sem definir a Modalidade da Categoria "
     "Econômica,\rclique no botão restos e altere as informações!!!"},
};

const char* const SqlLinhas =
    "SELECT DISTINCT   CAST('1' AS INTEGER) AS ORDEM,   CAST('1' AS INTEGER) AS GRUPO,   CAST(TABPODER.PODER AS "
    "VARCHAR(2))  AS \"PODER\",   CAST(TABPODER.PODER AS VARCHAR(7)) AS \"ORGAO\",   CAST(TABPODER.NOME AS "
    "VARCHAR(80)) AS \"NOME\" FROM TABPODER INNER JOIN DESPES ON SUBSTRING(DESPES.CODLO_ANT FROM 1 FOR 2) = "
    "TABPODER.PODER UNION SELECT DISTINCT   CAST('1' AS INTEGER),   CAST('2' AS INTEGER),   CAST(TABORGAO.PODER AS "
    "VARCHAR(2)),   CAST(TABORGAO.PODER||TABORGAO.ORGAO AS VARCHAR(7)),   CAST(TABORGAO.NOME AS VARCHAR(80)) FROM "
    "TABORGAO INNER JOIN DESPES ON SUBSTRING(DESPES.CODLO_ANT FROM 1 FOR 4) = (TABORGAO.PODER||TABORGAO.ORGAO) UNION "
    "SELECT DISTINCT   CAST('9' AS INTEGER),   CAST('9' AS INTEGER),   CAST('99' AS VARCHAR(2)),   "
    "CAST(TABPODER.PODER AS VARCHAR(7)),   CAST(TABPODER.NOME AS VARCHAR(80)) FROM TABPODER INNER JOIN DESPES ON "
    "SUBSTRING(DESPES.CODLO_ANT FROM 1 FOR 2) = TABPODER.PODER ORDER BY 1, 3, 4 ASCENDING";

// The entries that no line can show, counted in one pass.
const char* const SqlForaDoRelatorio =
    "SELECT COUNT(*), COALESCE(SUM(DESPES.VADEM),0) FROM DESPES "
    "LEFT JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
    "LEFT JOIN TABPODER ON TABPODER.PODER = SUBSTRING(DESPES.CODLO_ANT FROM 1 FOR 2) "
    "WHERE (NOT DESPES.CODLO_ANT IS NULL) "
    "AND (TABPODER.PODER IS NULL OR DESDIS.RPROC IS NULL OR DESDIS.RPROC NOT IN ('S', 'N'))";

// What tells the five value queries apart.
struct ConsultaValor {
    const char* soma;
    QString origem;
    QString condicaoData;
    const char* fim;  // how the query ends after its last GROUP BY
};

const QString NaoIntra = QStringLiteral(
    "    ((SUBSTRING(DESPES.CATEC_ANT FROM 5 FOR 2) <> '91') or (DESPES.CATEC_ANT IS NULL)) ");
const QString Intra = QStringLiteral("    (SUBSTRING(DESPES.CATEC_ANT FROM 5 FOR 2) = '91') ");

// One value query: powers, organs and intra-budget by power.
QString SqlValor(const ConsultaValor& consulta) {
    const QString soma = QString::fromLatin1(consulta.soma);
    const QString resto = consulta.condicaoData + "AND (NOT DESPES.CODLO_ANT IS NULL) GROUP BY 1, 2, 3 ";
    return "SELECT '0' AS \"GRUPO\", DESDIS.RPROC AS \"PROC\", SUBSTRING(DESPES.CODLO_ANT FROM 1 FOR 2) AS \"PODER\", " +
           soma + " AS VALOR FROM " + consulta.origem + "WHERE " + NaoIntra + resto + "UNION " +
           "SELECT '0' AS \"GRUPO\", DESDIS.RPROC, SUBSTRING(DESPES.CODLO_ANT FROM 1 FOR 4), " + soma +
           " AS VALOR FROM " + consulta.origem + "WHERE " + NaoIntra + resto + "UNION " +
           "SELECT '9' AS \"GRUPO\", DESDIS.RPROC, SUBSTRING(DESPES.CODLO_ANT FROM 1 FOR 2) , " + soma +
           " AS VALOR FROM " + consulta.origem + "WHERE " + Intra + resto + QString::fromLatin1(consulta.fim);
}

std::array<ConsultaValor, 5> ConsultasValor(const QString& y1, const QString& e) {
    const QString despes = QStringLiteral("DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA ");
    const char* const soma = "COALESCE(SUM(DESPES.VADEM),0)";
    return {{
        {soma, despes, "AND (EXTRACT(YEAR FROM DESPES.DATAE) < '" + y1 + "') ", "ORDER BY 1, 2 "},
        {soma, despes, "AND (EXTRACT(YEAR FROM DESPES.DATAE) = '" + y1 + "') ", "ORDER BY 1, 2 "},
        {soma, despes, "AND (DESPES.VADEM < 0) AND (DESPES.DATAE <= '" + e + "') ", "ORDER BY 1, 2 "},
        {"COALESCE(SUM(VIEWVAPAG.VAPAG),0)",
         QStringLiteral("VIEWVAPAG     INNER JOIN DESPES ON DESPES.PKEMP = VIEWVAPAG.PKEMP     INNER JOIN DESDIS ON "
                        "DESDIS.FICHA = DESPES.FICHA "),
         "AND (VIEWVAPAG.DTPAG <= '" + e + "') ", "ORDER BY 1, 2"},
        {"COALESCE(SUM(CALCULA_APAGAR.APAGAR),0)",
         "CALCULA_APAGAR('" + e + "')     INNER JOIN DESPES ON DESPES.PKEMP = CALCULA_APAGAR.PKEMP     INNER JOIN "
                                  "DESDIS ON DESDIS.FICHA = DESPES.FICHA ",
         QString(), "ORDER BY 1, 2"},
    }};
}

// The rows of a value query by key group, flag and code, exactly as they come.
using Celulas = QHash<QString, Decimal>;

QString Chave(const QString& grupo, const QString& proc, const QString& codigo) {
    return grupo + QChar(0x1F) + proc + QChar(0x1F) + codigo;
}

Decimal LeValor(const fb::Valor& valor) { return valor ? Decimal::Converte(*valor) : Decimal(); }

Celulas LeCelulas(fb::Transacao& transacao, const QString& sql) {
    fb::Comando comando(transacao, sql);
    comando.executa();
    Celulas celulas;
    while (comando.proxima())
        celulas.insert(Chave(comando.valor(0).value_or(QString()), comando.valor(1).value_or(QString()),
                             comando.valor(2).value_or(QString())),
                       LeValor(comando.valor(3)));
    return celulas;
}

void ExigeFormato(const QString& texto, const char* padrao) {
    if (!QRegularExpression(QString::fromLatin1(padrao)).match(texto).hasMatch())
        throw ErroConversao(QStringLiteral("'%1' is not a valid date").arg(texto));
}

LinhaRREO07 Total(const std::vector<LinhaRREO07>& linhas, std::initializer_list<int> grupos, int grupo, int ordem,
                  const char* poder, const char* nome) {
    LinhaRREO07 total;
    total.GRUPO = grupo;
    total.ORDEM = ordem;
    total.PODER = QString::fromLatin1(poder);
    total.NOME = QString::fromUtf8(nome);
    for (const LinhaRREO07& linha : linhas)
        if (std::find(grupos.begin(), grupos.end(), linha.GRUPO) != grupos.end())
            for (int c = 0; c < QuantidadeColunasRREO07; ++c) total.valores[size_t(c)] += linha.valores[size_t(c)];
    return total;
}

}  // namespace

std::vector<QString> InstrucoesRREO07(const QString& y1, const QString& e) {
    std::vector<QString> instrucoes{QString::fromLatin1(SqlLinhas)};
    for (const ConsultaValor& consulta : ConsultasValor(y1, e)) instrucoes.push_back(SqlValor(consulta));
    instrucoes.push_back(QString::fromLatin1(SqlForaDoRelatorio));
    return instrucoes;
}

std::optional<QString> ValidaRREO07(fb::Conexao& conexao) {
    fb::Transacao transacao(conexao, fb::ModoTransacao::Leitura);
    for (const Validacao& validacao : Validacoes) {
        fb::Comando comando(transacao, QString::fromUtf8(validacao.sql));
        comando.executa();
        if (comando.proxima()) return QString::fromUtf8(validacao.mensagem);
    }
    return std::nullopt;
}

CalculoRREO07 RESTOS_NRP_RP(fb::Conexao& conexao, const QString& y1, const QString& e,
                            const ProgressoRREO07& progresso) {
    // Both reach the statements as literals: they must be what they claim to be.
    if (!QRegularExpression(QStringLiteral("^\\d{4}$")).match(y1).hasMatch())
        throw ErroConversao(QStringLiteral("'%1' is not a valid integer value").arg(y1));
    ExigeFormato(e, "^\\d{2}\\.\\d{2}\\.\\d{4}$");

    const std::vector<QString> instrucoes = InstrucoesRREO07(y1, e);
    fb::Transacao transacao(conexao, fb::ModoTransacao::Leitura);
    struct Linha {
        int ordem, grupo;
        QString poder, orgao, nome;
    };
    std::vector<Linha> lista;
    {
        fb::Comando comando(transacao, instrucoes.front());
        comando.executa();
        while (comando.proxima())
            lista.push_back({comando.valor(0).value_or("0").toInt(), comando.valor(1).value_or("0").toInt(),
                             comando.valor(2).value_or(QString()), comando.valor(3).value_or(QString()),
                             comando.valor(4).value_or(QString())});
    }
    const int partes = int(lista.size()) + 1;
    if (progresso) progresso(0, partes);

    std::array<Celulas, 5> consultas;
    for (size_t i = 0; i < consultas.size(); ++i) consultas[i] = LeCelulas(transacao, instrucoes[i + 1]);

    CalculoRREO07 calculo;
    {
        fb::Comando comando(transacao, instrucoes.back());
        comando.executa();
        if (comando.proxima()) {
            calculo.fora.lancamentos = comando.valor(0).value_or("0").toLongLong();
            calculo.fora.valor = LeValor(comando.valor(1));
        }
    }
    transacao.commit();

    calculo.linhas.reserve(lista.size() + 3);
    int feitos = 0;
    for (const Linha& item : lista) {
        LinhaRREO07 linha;
        linha.GRUPO = item.grupo;
        linha.ORGAO = item.orgao;
        linha.PODER = item.poder;
        linha.ORDEM = item.ordem;
        QString grupoChave = QStringLiteral("0");
        if (item.grupo == 1) linha.NOME = item.nome + QString::fromUtf8("(exceto Intra-Orçam.)-(I)");
        else if (item.grupo == 9) {
            linha.NOME = item.nome + QString::fromUtf8("(Intra-Orçam.)-(II)");
            grupoChave = QStringLiteral("9");
        } else linha.NOME = "  " + item.nome;
        for (int c = 0; c < QuantidadeColunasRREO07; ++c) {
            const Celulas& celulas = consultas[size_t(c % 5)];
            const QString proc = c < 5 ? QStringLiteral("S") : QStringLiteral("N");
            linha.valores[size_t(c)] = celulas.value(Chave(grupoChave, proc, item.orgao));
        }
        calculo.linhas.push_back(std::move(linha));
        if (progresso) progresso(++feitos, partes);
    }

    const std::vector<LinhaRREO07>& linhas = calculo.linhas;
    LinhaRREO07 totalI = Total(linhas, {1}, 0, 1, "00", "RESTOS A PAGAR (EXCETO INTRA-ORÇAMENTÁRIOS) (I)");
    LinhaRREO07 totalII = Total(linhas, {9}, 0, 9, "00", "RESTOS A PAGAR (INTRA-ORÇAMENTÁRIOS) (II)");
    LinhaRREO07 totalIII = Total(linhas, {1, 9}, 99, 99, "99", "TOTAL (III) = (I+II)");
    calculo.linhas.push_back(std::move(totalI));
    calculo.linhas.push_back(std::move(totalII));
    calculo.linhas.push_back(std::move(totalIII));
    if (progresso) progresso(++feitos, partes);
    return calculo;
}

}  // namespace qarpa
