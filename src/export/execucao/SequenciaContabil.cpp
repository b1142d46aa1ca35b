#include "export/execucao/SequenciaContabil.h"

#include "common/Excecoes.h"
#include "data/firebird/Comando.h"
#include "data/firebird/Erros.h"

#include <ibase.h>

#include <thread>

namespace qarpa {

SequenciaGravada LeSequenciaContabil(fb::Transacao& transacao, const QString& periodo, const QString& entidade) {
    fb::Comando consulta(transacao, QStringLiteral("SELECT SEQUENCIA FROM QARPA_PARAM WHERE QUAD = ? AND UG = ?"));
    consulta.executa({periodo, entidade});
    SequenciaGravada gravada;
    if (consulta.proxima()) {
        const fb::Valor valor = consulta.valor(0);
        gravada.gravada = valor.has_value();
        gravada.texto = valor.value_or(QString()).trimmed();
        bool numero = false;
        const qint64 lido = gravada.texto.toLongLong(&numero);
        gravada.possivel = !gravada.gravada || (numero && lido >= 0 && lido <= MaiorSequenciaContabil);
        if (gravada.gravada && gravada.possivel) gravada.numero = lido;
    }
    consulta.fecha();
    return gravada;
}

namespace {

// The periods whose numbers continue one another.
bool NumeracaoEncadeada(const QString& periodo) {
    return periodo == QLatin1String("901") || periodo == QLatin1String("401") || periodo == QLatin1String("402") ||
           periodo == QLatin1String("403");
}

// The row is held by another transaction: it waited past its time-out, or
// found the row changed or inserted by one that has committed meanwhile.
bool BloqueadoPorOutra(const fb::ErroFirebird& erro) {
    return fb::TemCodigo(erro, {isc_deadlock, isc_lock_conflict, isc_lock_timeout, isc_read_conflict,
                                isc_update_conflict, isc_unique_key_violation, isc_no_dup});
}

}  // namespace

ReservaSequenciaContabil::ReservaSequenciaContabil(fb::Conexao& conexao, const QString& periodo,
                                                   const QString& anterior, const QString& entidade,
                                                   std::chrono::seconds espera,
                                                   const std::function<bool()>& cancelado)
    : transacao_(conexao, fb::ModoTransacao::Escrita, {.esperaBloqueioSegundos = 1}),
      periodo_(periodo),
      periodoAnterior_(anterior),
      entidade_(entidade) {
    if (NumeracaoEncadeada(periodo)) {
        const auto tentaSegurar = [this] {
            try {
                // Earlier versions kept a lock row of their own ("SEQ"); the
                // first run of the entity choice drops it.
                fb::Comando(transacao_, QStringLiteral("DELETE FROM QARPA_PARAM WHERE QUAD = 'SEQ' AND UG = ?"))
                    .executa({entidade_});
                if (!periodoAnterior_.isEmpty()) anteriorInserida_ = seguraLinha(periodoAnterior_) || anteriorInserida_;
                seguraLinha(periodo_);
                return true;
            } catch (const fb::ErroFirebird& erro) {
                if (!BloqueadoPorOutra(erro)) throw;
                return false;
            }
        };
        const auto limite = std::chrono::steady_clock::now() + espera;
        for (auto tentativa = std::chrono::steady_clock::now(); !tentaSegurar();
             tentativa = std::chrono::steady_clock::now()) {
            // A conflict with a row just committed fails at once: the next
            // try should not spin.
            if (std::chrono::steady_clock::now() - tentativa < std::chrono::milliseconds(100))
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (cancelado()) throw Abortado();
            if (std::chrono::steady_clock::now() >= limite)
                throw Erro(QString::fromUtf8("Outra geração está em andamento com a sequência contábil das Referências "
                                             "901, 401, 402 e 403 %1: ela foi aguardada por %2 segundos. Gere este "
                                             "arquivo de novo quando a outra terminar.")
                               .arg(entidade == QLatin1String("0") ? QString::fromUtf8("do arquivo consolidado")
                                                                   : QStringLiteral("da Entidade ") + entidade)
                               .arg(espera.count()));
        }
    }
    if (!periodoAnterior_.isEmpty()) anterior_ = LeSequenciaContabil(transacao_, periodoAnterior_, entidade_);
}

bool ReservaSequenciaContabil::seguraLinha(const QString& periodo) {
    fb::Comando segura(transacao_,
                       QStringLiteral("UPDATE QARPA_PARAM SET SEQUENCIA = SEQUENCIA WHERE QUAD = ? AND UG = ?"));
    segura.executa({periodo, entidade_});
    if (segura.linhasAfetadas() > 0) return false;
    fb::Comando(transacao_, QStringLiteral("INSERT INTO QARPA_PARAM (QUAD, UG) VALUES (?, ?)"))
        .executa({periodo, entidade_});
    return true;
}

void ReservaSequenciaContabil::grava(qint64 sequencia) {
    if (anteriorInserida_) {
        fb::Comando(transacao_, QStringLiteral("DELETE FROM QARPA_PARAM WHERE QUAD = ? AND UG = ?"))
            .executa({periodoAnterior_, entidade_});
        anteriorInserida_ = false;
    }
    fb::Comando(transacao_,
                QStringLiteral("UPDATE OR INSERT INTO QARPA_PARAM (QUAD, UG, SEQUENCIA) VALUES (?, ?, ?) MATCHING (QUAD, UG)"))
        .executa({periodo_, entidade_, QString::number(sequencia)});
}

}  // namespace qarpa
