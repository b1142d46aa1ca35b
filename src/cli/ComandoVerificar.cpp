#include "cli/ComandoVerificar.h"

#include "cli/Imprime.h"
#include "cli/SaidaPrograma.h"
#include "export/formato/PeriodosReferencia.h"
#include "export/verificacao/VerificaArquivo.h"

#include <QDir>

namespace qarpa::cli {

std::optional<OpcoesVerificar> LeOpcoesVerificar(const QStringList& argumentos, QString& erro) {
    OpcoesVerificar opcoes;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& argumento = argumentos[i];
        if (argumento == QLatin1String("--referencia")) {
            if (i + 1 >= argumentos.size()) {
                erro = QString::fromUtf8("a opção --referencia exige um valor");
                return std::nullopt;
            }
            opcoes.referencia = argumentos[++i];
            if (ItemReferencia(opcoes.referencia).isEmpty()) {
                erro = QString::fromUtf8("referência inválida: %1 (use 401, 402, 403, 901 ou 999)").arg(opcoes.referencia);
                return std::nullopt;
            }
        } else if (argumento.startsWith(QLatin1String("--"))) {
            erro = QString::fromUtf8("opção desconhecida: %1").arg(argumento);
            return std::nullopt;
        } else if (!opcoes.arquivo.isEmpty()) {
            erro = QString::fromUtf8("um arquivo só: %1").arg(argumento);
            return std::nullopt;
        } else {
            opcoes.arquivo = argumento;
        }
    }
    if (opcoes.arquivo.isEmpty()) {
        erro = QString::fromUtf8("falta o arquivo a verificar");
        return std::nullopt;
    }
    return opcoes;
}

int Verificar(const OpcoesVerificar& opcoes) {
    const ResultadoVerificacao resultado = VerificaArquivoExportacao(
        opcoes.arquivo, opcoes.referencia, [](const ProblemaArquivo& problema) { Imprime(TextoProblema(problema)); });
    if (!resultado.lido) {
        ImprimeErro(QString::fromUtf8("qarpa-cli: não foi possível ler %1: %2")
                        .arg(QDir::toNativeSeparators(opcoes.arquivo), resultado.erroLeitura));
        return SaidaFalha;
    }
    if (resultado.problemas == 0) {
        Imprime(QString::fromUtf8("Arquivo válido: %1 linhas.").arg(resultado.linhas));
        return SaidaSucesso;
    }
    Imprime(QString::fromUtf8("%1 problema(s) em um arquivo de %2 linhas.").arg(resultado.problemas).arg(resultado.linhas));
    return SaidaInconsistencias;
}

}  // namespace qarpa::cli
