#include "cli/OpcoesExportar.h"

#include "export/formato/Layouts.h"
#include "export/formato/PeriodosReferencia.h"

#include <QRegularExpression>

namespace qarpa::cli {

std::optional<OpcoesExportar> LeOpcoesExportar(const QStringList& argumentos, QString& erro) {
    OpcoesExportar opcoes;
    bool temReferencia = false;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& nome = argumentos[i];
        if (nome == QLatin1String("--retificadora")) {
            opcoes.retificadora = true;
            continue;
        }
        if (nome == QLatin1String("--design")) {
            opcoes.design = true;
            continue;
        }
        static const QStringList comValor = {"--config", "--referencia", "--entidade", "--destino", "--declaracao",
                                             "--data"};
        if (!comValor.contains(nome)) {
            erro = QString::fromUtf8("opção desconhecida: %1").arg(nome);
            return std::nullopt;
        }
        if (i + 1 >= argumentos.size()) {
            erro = QString::fromUtf8("a opção %1 exige um valor").arg(nome);
            return std::nullopt;
        }
        const QString valor = argumentos[++i];
        if (nome == QLatin1String("--config")) {
            opcoes.config = valor;
        } else if (nome == QLatin1String("--destino")) {
            opcoes.destino = valor;
        } else if (nome == QLatin1String("--declaracao")) {
            // The field takes digits only: anything else would be dropped or cut without a word.
            static const QRegularExpression digitos(
                QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{0,%1}").arg(LarguraDeclaracao)));
            if (!digitos.match(valor).hasMatch()) {
                erro = QString::fromUtf8("declaração inválida: %1 (só dígitos, no máximo %2)")
                           .arg(valor)
                           .arg(LarguraDeclaracao);
                return std::nullopt;
            }
            opcoes.declaracao = valor;
        } else if (nome == QLatin1String("--referencia")) {
            opcoes.itemReferencia = ItemReferencia(valor);
            temReferencia = true;
            if (opcoes.itemReferencia.isEmpty()) {
                erro = QString::fromUtf8("referência inválida: %1 (use 401, 402, 403, 901 ou 999)").arg(valor);
                return std::nullopt;
            }
        } else if (nome == QLatin1String("--entidade")) {
            // Whole values only: "$" alone would also match before a final newline.
            static const QRegularExpression digitos(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,9}")));
            if (!digitos.match(valor).hasMatch()) {
                erro = QString::fromUtf8("entidade inválida: %1").arg(valor);
                return std::nullopt;
            }
            opcoes.entidade = valor.toInt();
        } else {
            opcoes.data = QDate::fromString(valor, QStringLiteral("dd/MM/yyyy"));
            if (!opcoes.data.isValid()) {
                erro = QString::fromUtf8("data inválida: %1 (use dd/mm/aaaa)").arg(valor);
                return std::nullopt;
            }
        }
    }
    if (!temReferencia) {
        erro = QString::fromUtf8("falta a opção --referencia");
        return std::nullopt;
    }
    if (opcoes.destino.isEmpty()) {
        erro = QString::fromUtf8("falta a opção --destino");
        return std::nullopt;
    }
    return opcoes;
}

}  // namespace qarpa::cli
