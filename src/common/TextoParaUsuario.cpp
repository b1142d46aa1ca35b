#include "common/TextoParaUsuario.h"

#include "common/MotivoSistema.h"

#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace qarpa {
namespace {

struct Traducao {
    QRegularExpression ingles;
    QString portugues;  // \1, \2... stand for the captures
    bool doMotor;       // the engine's, whose English lines are kept at the end
};

Traducao T(const char* ingles, const char* portugues) {
    return {QRegularExpression(QString::fromLatin1(ingles), QRegularExpression::MultilineOption),
            QString::fromUtf8(portugues), true};
}

// The runtime's conversion errors ("'abc' is not a valid integer value"),
// raised by the module's own conversions with the texts the error rules
// expect.
Traducao Conversao(const char* tipo, const char* portugues) {
    return {QRegularExpression(QStringLiteral("'([^\r\n]*?)' is not a valid %1(?=$|[^a-z])").arg(QLatin1String(tipo)),
                               QRegularExpression::MultilineOption),
            QStringLiteral("'\\1' ") + QString::fromUtf8(portugues), false};
}

// The messages of the engine (as the client library formats them) and of
// the data layer that a user meets; the most specific first.
const std::vector<Traducao>& Traducoes() {
    static const std::vector<Traducao> tabela = {
        T(R"re(arithmetic exception, numeric overflow, or string truncation)re",
          "erro aritmético: número grande demais ou texto longo demais para o campo"),
        T(R"re(Integer overflow\.\s+The result of an integer operation caused the most significant bit of the result to carry\.)re",
          "estouro de número inteiro: o resultado de uma conta passou do maior número que o tipo admite"),
        T(R"re(numeric value is out of range)re", "valor numérico fora da faixa admitida"),
        T(R"re(string right truncation)re", "texto longo demais para o campo"),
        T(R"re(expected length (\d+), actual (\d+))re", "tamanho admitido \\1, tamanho recebido \\2"),
        T(R"re(Arithmetic exception\.\s+Division by zero)re", "divisão por zero"),
        T(R"re(connection shutdown)re", "a conexão com o banco de dados foi encerrada"),
        T(R"re(connection lost to database)re", "a conexão com o banco de dados foi perdida"),
        T(R"re(Error reading data from the connection\.)re", "erro ao receber dados da conexão com o servidor"),
        T(R"re(Error writing data to the connection\.)re", "erro ao enviar dados pela conexão com o servidor"),
        T(R"re(Unable to complete network request to host "([^"]*)"\.)re",
          "não foi possível comunicar-se com o servidor \"\\1\""),
        T(R"re(Failed to establish a connection\.)re", "não foi possível estabelecer a conexão"),
        T(R"re(I/O error during "([^"]*)" operation for file "([^"]*)")re",
          "erro de acesso ao arquivo \"\\2\" (operação \"\\1\")"),
        T(R"re(Error while trying to open file)re", "erro ao tentar abrir o arquivo"),
        T(R"re(Error while trying to read from file)re", "erro ao tentar ler o arquivo"),
        T(R"re(Error while trying to write to file)re", "erro ao tentar gravar no arquivo"),
        T(R"re(attempted update on read-only database)re", "tentativa de alterar um banco de dados somente leitura"),
        T(R"re(attempted update during read-only transaction)re",
          "tentativa de alteração numa transação somente de leitura"),
        T(R"re(Your user name and password are not defined\. Ask your database administrator to set up a Firebird login\.)re",
          "usuário ou senha do banco de dados não reconhecidos"),
        T(R"re(file (.+) is not a valid database)re", "o arquivo \\1 não é um banco de dados válido"),
        T(R"re(no permission for read-write access to database (.+))re",
          "sem permissão para ler e gravar no banco de dados \\1 (o arquivo ou o disco é somente leitura)"),
        T(R"re(lock conflict on no wait transaction)re", "o registro está em uso por outra transação"),
        T(R"re(lock time-out on wait transaction)re",
          "o tempo de espera pelo registro em uso por outra transação se esgotou"),
        T(R"re(update conflicts with concurrent update)re", "o registro foi alterado ao mesmo tempo por outra transação"),
        T(R"re(concurrent transaction number is (\d+))re", "a outra transação é a de número \\1"),
        T(R"re((?<![A-Za-z])deadlock$)re", "conflito entre transações (deadlock)"),
        T(R"re(violation of PRIMARY or UNIQUE KEY constraint "([^"]*)" on table "([^"]*)")re",
          "violação da chave primária ou única \"\\1\" da tabela \"\\2\""),
        T(R"re(violation of FOREIGN KEY constraint "([^"]*)" on table "([^"]*)")re",
          "violação da chave estrangeira \"\\1\" da tabela \"\\2\""),
        T(R"re(Operation violates CHECK constraint (\S+) on view or table (\S+))re",
          "a alteração viola a regra \\1 da tabela \\2"),
        T(R"re(At trigger '([^']*)')re", "no gatilho '\\1'"),
        T(R"re(attempt to store duplicate value \(visible to active transactions\) in unique index "([^"]*)")re",
          "valor repetido no índice único \"\\1\""),
        T(R"re(Problematic key value is)re", "valor da chave:"),
        T(R"re(validation error for column ([^,]+), value "([^"]*)")re", "valor \"\\2\" inválido para a coluna \\1"),
        T(R"re(conversion error from string "([^"]*)")re", "erro de conversão do texto \"\\1\""),
        T(R"re(operation was cancelled)re", "a operação foi cancelada"),
        T(R"re(Dynamic SQL Error)re", "erro no comando SQL"),
        T(R"re(SQL error code = (-?\d+))re", "código de erro SQL \\1"),
        T(R"re(Invalid XML data packet: )re", "pacote de dados XML inválido: "),
        T(R"re(Cannot open file "([^"]*)": )re", "não foi possível abrir o arquivo \"\\1\": "),
        Conversao("integer value", "não é um número inteiro válido"),
        Conversao("floating point value", "não é um número válido"),
        Conversao("date and time", "não é uma data e hora válida"),
        Conversao("date", "não é uma data válida"),
        Conversao("time", "não é uma hora válida"),
        Conversao("boolean value", "não é um valor lógico válido"),
        Conversao("year", "não é um ano válido"),
    };
    return tabela;
}

// Any of them, to pass over the many texts that hold none at once.
const QRegularExpression& AlgumaTraducao() {
    static const QRegularExpression alguma = [] {
        QStringList padroes;
        for (const Traducao& traducao : Traducoes()) padroes << QStringLiteral("(?:%1)").arg(traducao.ingles.pattern());
        return QRegularExpression(padroes.join(u'|'), QRegularExpression::MultilineOption);
    }();
    return alguma;
}

// Control characters never reach a box or a terminal: one from the engine
// (a NUL byte) would cut a text, or drive the terminal.
QString SemControles(const QString& texto) {
    QString limpo;
    limpo.reserve(texto.size());
    for (const QChar c : texto) {
        if (c == u'\t')
            limpo += u' ';
        else if (c == u'\r' || c == u'\n' || c.category() != QChar::Other_Control)
            limpo += c;
    }
    return limpo;
}

}  // namespace

QString TextoParaUsuario(const QString& texto) {
    QString resultado = SemControles(texto);
    QStringList originais;
    if (AlgumaTraducao().match(resultado).hasMatch()) {
        for (const Traducao& traducao : Traducoes()) {
            for (auto achados = traducao.ingles.globalMatch(resultado); traducao.doMotor && achados.hasNext();)
                originais << achados.next().captured(0).trimmed();
            resultado.replace(traducao.ingles, traducao.portugues);
        }
    }
    resultado = MotivosDoSistemaEmPortugues(resultado);
    if (originais.isEmpty()) return resultado;
    return resultado + QStringLiteral("\rMensagem do banco de dados: ") + originais.join(QStringLiteral(" / "));
}

}  // namespace qarpa
