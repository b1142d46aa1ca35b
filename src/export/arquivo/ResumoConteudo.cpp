#include "export/arquivo/ResumoConteudo.h"

#include <QFile>

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace qarpa {

struct ResumoConteudo::Estado {
    XXH3_state_t xxh;
};

ResumoConteudo::ResumoConteudo() : estado_(std::make_unique<Estado>()) { XXH3_64bits_reset(&estado_->xxh); }

ResumoConteudo::~ResumoConteudo() = default;

void ResumoConteudo::acrescenta(QByteArrayView bytes) {
    XXH3_64bits_update(&estado_->xxh, bytes.data(), size_t(bytes.size()));
}

quint64 ResumoConteudo::valor() const { return XXH3_64bits_digest(&estado_->xxh); }

std::optional<quint64> ResumoDoArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) return std::nullopt;
    ResumoConteudo resumo;
    QByteArray bloco(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 lidos = arquivo.read(bloco.data(), bloco.size());
        if (lidos < 0) return std::nullopt;
        if (lidos == 0) return resumo.valor();
        resumo.acrescenta(QByteArrayView(bloco.constData(), lidos));
    }
}

}  // namespace qarpa
