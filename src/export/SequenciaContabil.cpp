/*
 * Reads and stores the accounting sequence number kept in QARPA_PARAM for each period (QUAD) and
 * entity (UG). Reading uses the shared auxiliary dataset CdsAux, which is closed and has its
 * parameters cleared before the function returns. Writing runs an UPDATE OR INSERT matched on
 * (QUAD, UG) inside the transaction the caller passes in.
 */
#include "export/SequenciaContabil.h"

#include "data/BaseDados.h"
#include "data/firebird/Comando.h"

namespace qarpa {

// When no row exists, the result keeps numero 0, possivel true and an empty texto.
SequenciaGravada LeSequenciaContabil(TDM& dm, const QString& periodo, const QString& entidade) {
    DatasetCliente& consulta = dm.CdsAux;
    consulta.Close();
    consulta.CommandText = "SELECT * FROM QARPA_PARAM WHERE QUAD = ? AND UG = ?";
    consulta.Params = {periodo, entidade};
    consulta.Open();
    SequenciaGravada gravada;
    if (!consulta.vazio()) {
        gravada.texto = consulta.texto(QStringLiteral("SEQUENCIA")).trimmed();
        bool numero = false;
        const qint64 valor = gravada.texto.toLongLong(&numero);
        // Text such as " 42 " trims to 42 and is accepted. "-3", an 11-digit number or text with
        // letters marks the result impossible, and numero stays 0.
        gravada.possivel = numero && valor >= 0 && valor <= MaiorSequenciaContabil;
        if (gravada.possivel) gravada.numero = valor;
    }
    consulta.Close();
    consulta.Params.clear();
    return gravada;
}

void GravaSequenciaContabil(fb::Transacao& transacao, const QString& periodo, const QString& entidade,
                            qint64 sequencia) {
    fb::Comando comando(transacao,
                        "UPDATE OR INSERT INTO QARPA_PARAM (QUAD, UG, SEQUENCIA) VALUES (?, ?, ?) MATCHING (QUAD, UG)");
    // The sequence is stored as decimal text, the same form that LeSequenciaContabil parses back.
    comando.executa({periodo, entidade, QString::number(sequencia)});
    comando.fecha();
}

}  // namespace qarpa
