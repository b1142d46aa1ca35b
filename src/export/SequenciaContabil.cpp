#include "export/SequenciaContabil.h"

#include "data/BaseDados.h"
#include "data/firebird/Comando.h"

namespace qarpa {

qint64 LeSequenciaContabil(TDM& dm, const QString& periodo, const QString& entidade) {
    DatasetCliente& consulta = dm.CdsAux;
    consulta.Close();
    consulta.CommandText = "SELECT * FROM QARPA_PARAM WHERE QUAD = ? AND UG = ?";
    consulta.Params = {periodo, entidade};
    consulta.Open();
    const qint64 sequencia = consulta.vazio() ? 0 : consulta.texto(QStringLiteral("SEQUENCIA")).toLongLong();
    consulta.Close();
    consulta.Params.clear();
    return sequencia;
}

void GravaSequenciaContabil(fb::Transacao& transacao, const QString& periodo, const QString& entidade,
                            qint64 sequencia) {
    fb::Comando comando(transacao,
                        "UPDATE OR INSERT INTO QARPA_PARAM (QUAD, UG, SEQUENCIA) VALUES (?, ?, ?) MATCHING (QUAD, UG)");
    comando.executa({periodo, entidade, QString::number(sequencia)});
    comando.fecha();
}

}  // namespace qarpa
