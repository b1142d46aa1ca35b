#pragma once
// Acting in the middle of an export run of the generator window: the run
// works on the user-interface thread and lets window messages run at its
// status rows and while it reads and writes the journal records, so a
// zero-interval timer gets its turn there.
#include <QWidget>
#include <functional>

namespace qarpa::teste {

// Runs inicia() (which starts the run and returns when it is over) and calls
// acao once, as soon as the journal row ("100 - ...") of the window's status
// list has opened and pronto(), when given, holds.
void DuranteOsLancamentos(QWidget& gerador, const std::function<void()>& inicia, const std::function<void()>& acao,
                          const std::function<bool()>& pronto = {});

}  // namespace qarpa::teste
