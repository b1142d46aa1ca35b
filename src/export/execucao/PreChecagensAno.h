#pragma once
// The pre-checks of the whole exercise at once: every reference period, with
// nothing written. The checks look at every entity whatever file is asked
// for, so each problem is listed once per period, under the entity it names
// (or the whole municipality), with the register that puts it right.
#include "export/execucao/CadastroDaChecagem.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qarpa {

class TDM;

struct ProblemaPreChecagem {
    QString referencia;           // the period code, "901" ... "999"
    std::optional<int> entidade;  // the entity named; none: the whole municipality
    QString nomeEntidade;
    QString codigo;               // "I.0011"
    QString mensagem;             // the memo message, lines broken by CR
    std::optional<LigacaoCadastro> cadastro;
};

// The periods in the order of the exercise: the budget law, the three
// four-month periods, the year-end balance.
const QStringList& ReferenciasDoAno();

// The problems of every period, period by period in the order above, each
// period's in the order of the checks. Database failures pass to the caller.
std::vector<ProblemaPreChecagem> PreChecagensDoAno(TDM& dm);

// One line: "<período> | <entidade> | <código> | <mensagem> | <cadastro>",
// e.g. "401 - 1º QUADRIMESTRE | 0002 - CÂMARA | I.0011 | Não foi definido ... | Cargos".
QString TextoProblemaPreChecagem(const ProblemaPreChecagem& problema);

}  // namespace qarpa
