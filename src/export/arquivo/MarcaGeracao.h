#pragma once
// While a run puts its new file in place and commits the accounting number
// it reached, a mark beside the file ("<name>.pendente") says what the run
// was about to store. A run killed in between leaves it, so that the next
// run of that file can tell whether the file in place and the stored number
// agree, and set them right.
#include <QString>
#include <optional>

namespace qarpa {

struct MarcaGeracao {
    QString referencia;  // period code
    QString entidade;    // entity number, "0": consolidated
    qint64 sequencia = 0;  // the accounting number the run stores
    qint64 tamanho = 0;    // the new file's size and fingerprint
    quint64 resumo = 0;
};

QString CaminhoMarca(const QString& caminhoFinal);

// The mark of the run in progress: written through the module's file writer
// (whole and on disk, or not at all), then held with a lock for as long as
// the object lives, so that another run tells it from a mark a killed run
// left. Destroyed, it stays on disk unless removed.
class MarcaPendente {
public:
    MarcaPendente(const QString& caminhoFinal, const MarcaGeracao& marca);
    ~MarcaPendente();
    MarcaPendente(const MarcaPendente&) = delete;
    MarcaPendente& operator=(const MarcaPendente&) = delete;

    const MarcaGeracao& marca() const { return marca_; }
    void remove();

private:
    QString caminhoFinal_;
    MarcaGeracao marca_;
    int descritor_ = -1;
};

// The mark a killed run left beside the file, if any (not one that a run
// in progress holds); raises ErroArquivo naming it when it cannot be read
// or says nothing that makes sense.
std::optional<MarcaGeracao> LeMarca(const QString& caminhoFinal);
// Whether a run in progress holds the mark beside the file.
bool MarcaEmUso(const QString& caminhoFinal);
// Whether the file at the name is the one the mark describes.
bool ArquivoDaMarca(const QString& caminhoFinal, const MarcaGeracao& marca);
void RemoveMarca(const QString& caminhoFinal);

}  // namespace qarpa
