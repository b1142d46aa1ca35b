#include "export/execucao/VerificaArquivoGerado.h"

namespace qarpa {

void VerificaArquivoGerado(AndamentoExportacao& andamento, const VerificacaoSimultanea::Resultado& resultado)
{
    const QString prefixo = QString::fromUtf8(PrefixoProblemaArquivoGerado);
    for (const ProblemaArquivo& problema : resultado.problemas) andamento.inconsistencia(prefixo + TextoProblema(problema));
    const ResultadoVerificacao& verificacao = resultado.verificacao;
    if (!verificacao.lido)
        andamento.inconsistencia(prefixo + QStringLiteral("não foi possível relê-lo para a verificação (%1)")
                                              .arg(verificacao.erroLeitura));
    else if (verificacao.problemas > ProblemasNoMemo)
        andamento.inconsistencia(prefixo + QStringLiteral("mais %1 problemas não listados")
                                              .arg(verificacao.problemas - ProblemasNoMemo));
}

}  // namespace qarpa
