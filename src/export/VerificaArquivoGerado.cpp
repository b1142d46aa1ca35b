#include "export/VerificaArquivoGerado.h"

#include "export/ExportacaoEvarda.h"
#include "export/VerificaArquivo.h"

namespace qarpa {
namespace {

// A writer fault tends to repeat on every line; past this many the memo
// gets a count instead.
constexpr qint64 ProblemasNoMemo = 50;

}  // namespace

void VerificaArquivoGerado(ExportacaoEvarda& run, const QString& caminho)
{
    const QString prefixo = QString::fromUtf8(PrefixoProblemaArquivoGerado);
    qint64 listados = 0;
    const ResultadoVerificacao resultado =
        VerificaArquivoExportacao(caminho, run.Referencia, [&](const ProblemaArquivo& problema) {
            if (++listados <= ProblemasNoMemo) run.inconsistencia(prefixo + TextoProblema(problema));
        });
    if (!resultado.lido)
        run.inconsistencia(prefixo + QStringLiteral("não foi possível relê-lo para a verificação (%1)")
                                         .arg(resultado.erroLeitura));
    else if (resultado.problemas > ProblemasNoMemo)
        run.inconsistencia(prefixo + QStringLiteral("mais %1 problemas não listados")
                                         .arg(resultado.problemas - ProblemasNoMemo));
}

}  // namespace qarpa
