#pragma once
// The consolidated-or-one-entity choice of the annex window, as the map and
// the transfers report read it.
#include <QString>
#include <optional>

namespace qarpa::relatorio {

struct EscolhaEntidade {
    int item = 0;    // RgEntidade: 0 consolidated body, 1 one entity
    QString numero;  // EdtEmpresa: the entity number, possibly empty

    bool consolidado() const { return item != 1; }
};

// The chosen entity's number; nothing for the consolidated body. The number
// text is read only when one entity is chosen. Throws RelatorioRecusado
// ("Empresa deve ser informada!") when it is empty, ErroConversao when it is
// not an integer (pasted text).
std::optional<int> EntidadeEscolhida(const EscolhaEntidade& escolha);

}  // namespace qarpa::relatorio
