#include "reports/calculo/ExecucaoRREO07.h"

#include "common/Excecoes.h"
#include "common/FormataValor.h"
#include "data/BaseDados.h"

namespace qarpa {

QString LinhaPeriodo(const PeriodoRelatorio& periodo) {
    return "PERIODO: " + DataComBarras(periodo.DT1) + QString::fromUtf8("  até  ") + DataComBarras(periodo.DT2);
}

LegendasRREO07 LegendasDoPeriodo(TDM& dm, const PeriodoRelatorio& periodo) {
    const CabecalhoRelatorio cabecalho = LeCabecalho(dm);
    bool numero = false;
    const int ano = cabecalho.MEXER.trimmed().toInt(&numero);
    if (!numero) throw ErroConversao(QStringLiteral("'%1' is not a valid integer value").arg(cabecalho.MEXER));
    return {cabecalho.CLNT1, LinhaPeriodo(periodo), QString::number(ano - 1)};
}

RelatorioRREO07 ExecutaRREO07(TDM& dm, const PeriodoRelatorio& periodo, const ProgressoRREO07& progresso) {
    RelatorioRREO07 relatorio;
    relatorio.legendas = LegendasDoPeriodo(dm, periodo);
    dm.Conexao.Open();
    relatorio.calculo = RESTOS_NRP_RP(dm.Conexao.anexo(), relatorio.legendas.y1, periodo.DT2, progresso);
    return relatorio;
}

QString AvisoForaDoRelatorio(const ForaDoRelatorio& fora) {
    if (fora.lancamentos == 0) return {};
    return QString::fromUtf8("%1 lançamento(s) de restos a pagar, no valor de R$ %2, não constam do relatório:\r"
                             "o poder do código de origem não está cadastrado ou a ficha não é de restos "
                             "processados (S) nem não processados (N).")
        .arg(fora.lancamentos)
        .arg(FormataValor(fora.valor));
}

}  // namespace qarpa
