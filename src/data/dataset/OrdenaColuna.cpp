#include "data/dataset/OrdenaColuna.h"

#include <algorithm>

namespace qarpa {

namespace {

QString NomeIndice(const QString& campo, bool descendente)
{
    return QStringLiteral("idx") + campo + (descendente ? QStringLiteral("Dec") : QStringLiteral("Asc"));
}

const DefIndice* IndiceAtivo(const Dataset& dataset)
{
    const auto& indices = dataset.indices();
    const auto ativo = std::find_if(indices.begin(), indices.end(), [&](const DefIndice& indice) {
        return indice.nome.compare(dataset.nomeIndice(), Qt::CaseInsensitive) == 0;
    });
    return ativo == indices.end() ? nullptr : &*ativo;
}

bool MesmoCampo(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

void CriaIndiceColuna(Dataset& dataset, const QString& campo)
{
    dataset.limpaIndices();
    dataset.adicionaIndice({NomeIndice(campo, false), campo, false, false});
    dataset.adicionaIndice({NomeIndice(campo, true), campo, true, false});
    dataset.setNomeIndice(NomeIndice(campo, false));
}

void OrdenaColuna(Dataset* dataset, const QString& campo)
{
    if (!dataset || !dataset->ativo())
        return;
    if (dataset->indices().empty()) {
        const bool mesmo = MesmoCampo(dataset->camposIndice(), campo);
        CriaIndiceColuna(*dataset, campo);
        if (mesmo)
            dataset->setNomeIndice(NomeIndice(campo, true));
    } else if (const DefIndice* ativo = IndiceAtivo(*dataset); !ativo || !MesmoCampo(ativo->campos, campo)) {
        CriaIndiceColuna(*dataset, campo);
    } else {
        dataset->setNomeIndice(NomeIndice(campo, !ativo->descendente));
    }
    dataset->primeiro();
}

}  // namespace qarpa
