#include "export/execucao/SequenciaContabil.h"

#include "common/Excecoes.h"
#include "data/BaseDados.h"
#include "data/firebird/Comando.h"
#include "data/firebird/Erros.h"

#include <ibase.h>

namespace qarpa {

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
        gravada.possivel = numero && valor >= 0 && valor <= MaiorSequenciaContabil;
        if (gravada.possivel) gravada.numero = valor;
    }
    consulta.Close();
    consulta.Params.clear();
    return gravada;
}

namespace {

// The periods whose numbers continue one another.
bool NumeracaoEncadeada(const QString& periodo) {
    return periodo == QLatin1String("901") || periodo == QLatin1String("401") || periodo == QLatin1String("402") ||
           periodo == QLatin1String("403");
}

// The lock row is held by another transaction: it waited past its time-out,
// or found the row changed or inserted by one that has committed meanwhile.
bool BloqueadoPorOutra(const fb::ErroFirebird& erro) {
    return fb::TemCodigo(erro, {isc_deadlock, isc_lock_conflict, isc_lock_timeout, isc_read_conflict,
                                isc_unique_key_violation, isc_no_dup});
}

}  // namespace

fb::Transacao ReservaSequenciaContabil(fb::Conexao& conexao, const QString& periodo, const QString& entidade,
                                       std::chrono::seconds espera, const std::function<bool()>& cancelado) {
    fb::Transacao transacao(conexao, fb::ModoTransacao::Escrita, {.esperaBloqueioSegundos = 1});
    if (!NumeracaoEncadeada(periodo)) return transacao;
    fb::Comando trava(transacao,
                      QStringLiteral("UPDATE OR INSERT INTO QARPA_PARAM (QUAD, UG) VALUES ('SEQ', ?) MATCHING (QUAD, UG)"));
    const auto tentaTravar = [&trava, &entidade] {
        try {
            trava.executa({entidade});
            return true;
        } catch (const fb::ErroFirebird& erro) {
            if (!BloqueadoPorOutra(erro)) throw;
            return false;
        }
    };
    const auto limite = std::chrono::steady_clock::now() + espera;
    while (!tentaTravar()) {
        if (cancelado()) throw Abortado();
        if (std::chrono::steady_clock::now() >= limite)
            throw Erro(QString::fromUtf8("Outra geração está em andamento com a sequência contábil das Referências "
                                         "901, 401, 402 e 403 %1: ela foi aguardada por %2 segundos. Gere este arquivo "
                                         "de novo quando a outra terminar.")
                           .arg(entidade == QLatin1String("0") ? QString::fromUtf8("do arquivo consolidado")
                                                               : QStringLiteral("da Entidade ") + entidade)
                           .arg(espera.count()));
    }
    trava.fecha();
    return transacao;
}

void GravaSequenciaContabil(fb::Transacao& transacao, const QString& periodo, const QString& entidade,
                            qint64 sequencia) {
    fb::Comando comando(transacao,
                        "UPDATE OR INSERT INTO QARPA_PARAM (QUAD, UG, SEQUENCIA) VALUES (?, ?, ?) MATCHING (QUAD, UG)");
    comando.executa({periodo, entidade, QString::number(sequencia)});
    comando.fecha();
}

}  // namespace qarpa
