#include "export/execucao/GeracaoInterrompida.h"

#include "export/arquivo/MarcaGeracao.h"
#include "export/execucao/SequenciaContabil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qarpa {

namespace {

// Compares the marked file and number with what is in place and stored,
// and stores the marked number where only the file went in place.
QString ConfereMarca(fb::Conexao& conexao, const QString& caminhoFinal, const MarcaGeracao& marca,
                     std::chrono::seconds espera, const std::function<bool()>& cancelado) {
    const QString nome = QDir::toNativeSeparators(caminhoFinal);
    ReservaSequenciaContabil reserva(conexao, marca.referencia, QString(), marca.entidade, espera, cancelado);
    const SequenciaGravada gravada = LeSequenciaContabil(reserva.transacao(), marca.referencia, marca.entidade);
    // The run that wrote it may have been alive and ended while this one
    // waited for its number.
    if (!LeMarca(caminhoFinal)) return {};
    if (!ArquivoDaMarca(caminhoFinal, marca))
        return QString::fromUtf8("A geração anterior do arquivo %1 foi interrompida antes de pôr o novo arquivo no "
                                 "lugar: o arquivo e a sequência contábil gravada continuam os de antes dela.")
            .arg(nome);
    if (gravada.gravada && gravada.numero == marca.sequencia)
        return QString::fromUtf8("A geração anterior do arquivo %1 foi interrompida depois de gravar a sequência "
                                 "contábil: o arquivo e a sequência gravada concordam.")
            .arg(nome);
    reserva.grava(marca.sequencia);
    reserva.commit();
    const QString daEntidade = marca.entidade == QLatin1String("0") ? QString::fromUtf8("do arquivo consolidado")
                                                                     : QStringLiteral("da Entidade ") + marca.entidade;
    const QString gravadaAntes =
        gravada.gravada ? QString::fromUtf8("a sequência gravada para a Referência %1 %2 era %3")
                              .arg(marca.referencia, daEntidade, gravada.texto)
                        : QString::fromUtf8("nenhuma sequência estava gravada para a Referência %1 %2")
                              .arg(marca.referencia, daEntidade);
    return QString::fromUtf8("A geração anterior do arquivo %1 foi interrompida depois de pôr o arquivo no lugar e "
                             "antes de gravar a sequência contábil: o arquivo termina na sequência %2, mas %3. A "
                             "sequência %2 foi gravada agora.")
        .arg(nome)
        .arg(marca.sequencia)
        .arg(gravadaAntes);
}

}  // namespace

void RetomaGeracaoInterrompida(fb::Conexao& conexao, const QString& caminhoFinal, std::chrono::seconds espera,
                               const std::function<bool()>& cancelado, ObservadorExportacao& observador) {
    // Its mark and its .anterior belong to a run in progress.
    if (MarcaEmUso(caminhoFinal)) return;
    if (const std::optional<MarcaGeracao> marca = LeMarca(caminhoFinal)) {
        const QString achado = ConfereMarca(conexao, caminhoFinal, *marca, espera, cancelado);
        if (achado.isEmpty()) return;
        observador.linhaMemo(achado);
        RemoveMarca(caminhoFinal);
    }
    const QString anterior = caminhoFinal + QStringLiteral(".anterior");
    if (!QFileInfo::exists(anterior)) return;
    observador.linhaMemo(QString::fromUtf8("O arquivo %1, cópia do arquivo de antes de uma geração interrompida, "
                                           "vai ser removido.")
                             .arg(QDir::toNativeSeparators(anterior)));
    if (!QFile::remove(anterior))
        observador.linhaMemo(QString::fromUtf8("Não foi possível remover o arquivo %1.")
                                 .arg(QDir::toNativeSeparators(anterior)));
}

}  // namespace qarpa
