#include "cli/ComandoPrechecar.h"

#include "cli/Imprime.h"
#include "cli/SaidaPrograma.h"
#include "cli/SessaoCli.h"
#include "common/Excecoes.h"
#include "config/AmbienteConfig.h"
#include "data/EntidadeCadastrada.h"
#include "export/execucao/PreChecagensAno.h"

#include <QRegularExpression>

namespace qarpa::cli {
namespace {

QString Plural(qsizetype n, const char* singular, const char* plural)
{
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? singular : plural));
}

}  // namespace

std::optional<OpcoesPrechecar> LeOpcoesPrechecar(const QStringList& argumentos, QString& erro)
{
    static const QRegularExpression ano(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{4}")));
    static const QRegularExpression entidade(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,9}")));
    OpcoesPrechecar opcoes;
    bool todas = false;
    // Reads the value after option `i` into `destino` when it matches `forma`.
    const auto valor = [&](qsizetype& i, QString& destino, const QRegularExpression* forma, const QString& invalido) {
        const QString& nome = argumentos[i];
        if (++i >= argumentos.size()) {
            erro = QString::fromUtf8("a opção %1 exige um valor").arg(nome);
            return false;
        }
        destino = argumentos[i];
        if (forma && !forma->match(destino).hasMatch()) {
            erro = invalido.arg(destino);
            return false;
        }
        return true;
    };
    QString textoEntidade;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& nome = argumentos[i];
        bool lido = true;
        if (nome == QLatin1String("--todas")) {
            todas = true;
        } else if (nome == QLatin1String("--config")) {
            lido = valor(i, opcoes.config, nullptr, {});
        } else if (nome == QLatin1String("--ano")) {
            lido = valor(i, opcoes.ano, &ano, QString::fromUtf8("ano inválido: %1 (use quatro dígitos, como 2016)"));
        } else if (nome == QLatin1String("--entidade")) {
            lido = valor(i, textoEntidade, &entidade, QString::fromUtf8("entidade inválida: %1"));
            if (lido) opcoes.entidade = textoEntidade.toInt();
        } else {
            erro = QString::fromUtf8("opção desconhecida: %1").arg(nome);
            return std::nullopt;
        }
        if (!lido) return std::nullopt;
    }
    if (todas && opcoes.entidade) {
        erro = QString::fromUtf8("use --entidade ou --todas, não as duas");
        return std::nullopt;
    }
    return opcoes;
}

int Prechecar(const OpcoesPrechecar& opcoes)
{
    SessaoCli sessao(opcoes.config);
    if (!opcoes.ano.isEmpty()) {
        AmbienteConfig ambiente = AmbienteConfigAtual();
        ambiente.anoForcado = opcoes.ano;
        DefineAmbienteConfig(ambiente);
    }
    TDM& dm = sessao.dm;
    try {
        dm.Conexao.Open();
        const int entidade = opcoes.entidade.value_or(0);
        if (entidade != 0 && !EntidadeCadastrada(dm, entidade)) return RecusaEntidadeNaoCadastrada(entidade);
        const std::vector<ProblemaPreChecagem> problemas = PreChecagensDoAno(dm);
        if (sessao.saida.finalizacaoPedida()) return SaidaFalha;

        // The checks look at every entity: another entity's problem also
        // stops the file of the one asked for.
        qsizetype listados = 0;
        for (const ProblemaPreChecagem& problema : problemas) {
            if (entidade != 0 && problema.entidade && *problema.entidade != entidade) continue;
            Imprime(TextoProblemaPreChecagem(problema));
            ++listados;
        }
        const qsizetype outras = qsizetype(problemas.size()) - listados;
        if (problemas.empty()) {
            Imprime(QString::fromUtf8("Nenhum problema nas verificações prévias dos períodos 901, 401, 402, 403 e "
                                      "999: os arquivos podem ser gerados."));
            return SaidaSucesso;
        }
        Imprime(Plural(listados, "problema nas verificações prévias.", "problemas nas verificações prévias."));
        if (outras > 0)
            Imprime(QString::fromUtf8("Outras entidades têm %1, que também impedem a geração do arquivo desta "
                                      "entidade (as verificações conferem todas as entidades): qarpa-cli prechecar "
                                      "--todas.")
                        .arg(Plural(outras, "problema", "problemas")));
        return SaidaInconsistencias;
    } catch (const Erro& erro) {
        Imprime(erro.mensagem());
        return SaidaFalha;
    } catch (const std::exception& erro) {
        Imprime(QString::fromUtf8(erro.what()));
        return SaidaFalha;
    }
}

}  // namespace qarpa::cli
