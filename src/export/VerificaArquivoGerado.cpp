#include "export/VerificaArquivoGerado.h"

#include "export/ExportacaoEvarda.h"

namespace qarpa {

void VerificaArquivoGerado(ExportacaoEvarda& run, const VerificacaoSimultanea::Resultado& resultado)
{
    const QString prefixo = QString::fromUtf8(PrefixoProblemaArquivoGerado);
    for (const ProblemaArquivo& problema : resultado.problemas) run.inconsistencia(prefixo + TextoProblema(problema));
    const ResultadoVerificacao& verificacao = resultado.verificacao;
    if (!verificacao.lido)
        run.inconsistencia(prefixo + QStringLiteral("não foi possível relê-lo para a verificação (%1)")
                                         .arg(verificacao.erroLeitura));
    else if (verificacao.problemas > ProblemasNoMemo)
        run.inconsistencia(prefixo + QStringLiteral("mais %1 problemas não listados")
                                         .arg(verificacao.problemas - ProblemasNoMemo));
}

}  // namespace qarpa
