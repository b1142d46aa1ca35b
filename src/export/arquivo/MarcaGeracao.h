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

// Written through the module's file writer: whole and on disk, or not at all.
void GravaMarca(const QString& caminhoFinal, const MarcaGeracao& marca);
// The mark beside the file, if any; raises ErroArquivo naming it when it
// cannot be read or says nothing that makes sense.
std::optional<MarcaGeracao> LeMarca(const QString& caminhoFinal);
// Whether the file at the name is the one the mark describes.
bool ArquivoDaMarca(const QString& caminhoFinal, const MarcaGeracao& marca);
void RemoveMarca(const QString& caminhoFinal);

}  // namespace qarpa
