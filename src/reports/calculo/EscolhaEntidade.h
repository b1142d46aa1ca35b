#pragma once
// The consolidated-or-one-entity choice of the annex window, as the map and
// the transfers report read it.
#include "reports/calculo/RelatorioRecusado.h"

#include <QString>
#include <optional>

namespace qarpa {
class TDM;
}

namespace qarpa::relatorio {

struct EscolhaEntidade {
    int item = 0;    // RgEntidade: 0 consolidated body, 1 one entity
    QString numero;  // EdtEmpresa: the entity number, possibly empty

    bool consolidado() const { return item != 1; }
};

// An entity number that TABEMPRESA does not hold: a report for it would
// print nothing under the consolidated body's name.
class EntidadeNaoCadastrada : public RelatorioRecusado {
public:
    explicit EntidadeNaoCadastrada(int numero);
    int numero() const noexcept { return numero_; }

private:
    int numero_;
};

// The chosen entity's number; nothing for the consolidated body. The number
// text is read only when one entity is chosen. Throws RelatorioRecusado
// ("Empresa deve ser informada!") when it is empty, ErroConversao when it is
// not an integer (pasted text), EntidadeNaoCadastrada when there is no such
// entity.
std::optional<int> EntidadeEscolhida(TDM& dm, const EscolhaEntidade& escolha);

}  // namespace qarpa::relatorio
