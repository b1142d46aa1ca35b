#include "reports/calculo/PeriodoRelatorio.h"

#include "common/Funcoes.h"
#include "data/BaseDados.h"

namespace qarpa {

PeriodoRelatorio CalculaPeriodo(const QString& mesDe, const QString& mesAte, const QString& ano) {
    return {"01." + mesDe + "." + ano, UltimoDia(mesAte, ano) + "." + mesAte + "." + ano};
}

QString DataComBarras(const QString& dataComPontos) {
    return dataComPontos.mid(0, 2) + "/" + dataComPontos.mid(3, 2) + "/" + dataComPontos.mid(6, 4);
}

CabecalhoRelatorio LeCabecalho(TDM& dm) {
    dm.cdsCabRel.Close();
    dm.cdsCabRel.Open();
    CabecalhoRelatorio cabecalho{dm.cdsCabRel.texto(QStringLiteral("MEXER")), dm.cdsCabRel.texto(QStringLiteral("CLNT1"))};
    dm.cdsCabRel.Close();
    return cabecalho;
}

}  // namespace qarpa
