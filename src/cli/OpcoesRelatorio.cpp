#include "cli/OpcoesRelatorio.h"

#include "cli/ComandoRelatorio.h"

#include <QRegularExpression>

namespace qarpa::cli {
namespace {

// ".pdf", ".xlsx" or ".csv" in any case; nothing for another extension.
std::optional<FormatoSaida> FormatoPelaExtensao(const QString& arquivo) {
    if (arquivo.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return FormatoSaida::Pdf;
    if (arquivo.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) return FormatoSaida::Xlsx;
    if (arquivo.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) return FormatoSaida::Csv;
    return std::nullopt;
}

}  // namespace

std::optional<OpcoesRelatorio> LeOpcoesRelatorio(const QStringList& argumentos, QString& erro) {
    OpcoesRelatorio opcoes;
    auto falha = [&erro](const QString& motivo) {
        erro = motivo;
        return std::nullopt;
    };
    // Whole values only: "$" alone would also match before a final newline.
    static const QRegularExpression digitos(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{0,9}")));
    static const QRegularExpression mes(QRegularExpression::anchoredPattern(QStringLiteral("0[1-9]|1[0-2]")));
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& nome = argumentos[i];
        static const QStringList comValor = {"--config", "--anexo", "--de", "--ate", "--entidade", "--saida"};
        if (!comValor.contains(nome)) return falha(QString::fromUtf8("opção desconhecida: %1").arg(nome));
        if (i + 1 >= argumentos.size()) return falha(QString::fromUtf8("a opção %1 exige um valor").arg(nome));
        const QString valor = argumentos[++i];
        if (nome == QLatin1String("--config")) {
            opcoes.config = valor;
        } else if (nome == QLatin1String("--anexo")) {
            if (!AnexoDaLinhaDeComando(valor))
                return falha(QString::fromUtf8("anexo inválido: %1 (use rreo07, leis ou repasses)").arg(valor));
            opcoes.anexo = valor;
        } else if (nome == QLatin1String("--saida")) {
            const std::optional<FormatoSaida> formato = FormatoPelaExtensao(valor);
            if (!formato)
                return falha(QString::fromUtf8("o arquivo de --saida deve terminar em .pdf (relatório), .xlsx "
                                               "ou .csv (planilha): %1").arg(valor));
            opcoes.saida = valor;
            opcoes.formato = *formato;
        } else if (nome == QLatin1String("--entidade")) {
            if (!digitos.match(valor).hasMatch()) return falha(QString::fromUtf8("entidade inválida: %1").arg(valor));
            opcoes.entidade = valor;
        } else {
            if (!mes.match(valor).hasMatch())
                return falha(QString::fromUtf8("mês inválido em %1: %2 (use 01 a 12)").arg(nome, valor));
            (nome == QLatin1String("--de") ? opcoes.mesDe : opcoes.mesAte) = valor;
        }
    }
    for (const auto& [valor, nome] : {std::pair{&opcoes.anexo, "--anexo"}, std::pair{&opcoes.mesDe, "--de"},
                                      std::pair{&opcoes.mesAte, "--ate"}, std::pair{&opcoes.saida, "--saida"}})
        if (valor->isEmpty()) return falha(QString::fromUtf8("falta a opção %1").arg(QString::fromLatin1(nome)));
    if (opcoes.entidade && !AnexoDaLinhaDeComando(opcoes.anexo)->escolheEntidade)
        return falha(QString::fromUtf8("o anexo %1 não tem escolha de entidade: retire a opção --entidade")
                         .arg(opcoes.anexo));
    return opcoes;
}

}  // namespace qarpa::cli
