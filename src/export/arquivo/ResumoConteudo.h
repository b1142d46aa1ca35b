#pragma once
// A 64-bit fingerprint (XXH3) of a file's bytes, taken while they are
// written or read back later, to tell whether a file is the one written.
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

namespace qarpa {

class ResumoConteudo {
public:
    ResumoConteudo();
    ~ResumoConteudo();
    ResumoConteudo(const ResumoConteudo&) = delete;
    ResumoConteudo& operator=(const ResumoConteudo&) = delete;

    void acrescenta(QByteArrayView bytes);
    quint64 valor() const;

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

// The fingerprint of the file's bytes; none when it cannot be read.
std::optional<quint64> ResumoDoArquivo(const QString& caminho);

}  // namespace qarpa
