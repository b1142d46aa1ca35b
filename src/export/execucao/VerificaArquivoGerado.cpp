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
    else if (const qint64 formato = verificacao.problemas - qint64(resultado.saldo.size()); formato > ProblemasNoMemo)
        andamento.inconsistencia(prefixo + QStringLiteral("mais %1 problemas não listados").arg(formato - ProblemasNoMemo));
    // Not a fault of the writer: the journal itself does not balance.
    for (const ProblemaArquivo& problema : resultado.saldo)
        andamento.inconsistencia(QStringLiteral("Arquivo gerado com ") + TextoProblema(problema));
}

}  // namespace qarpa
