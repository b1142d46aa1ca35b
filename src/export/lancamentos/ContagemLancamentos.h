#pragma once
// The count of the entries for the progress bar, on an attachment and a
// thread of their own, so that the run keeps asking whether the user
// cancelled (and the window keeps answering) while the engine counts.
#include "data/firebird/OpcoesConexao.h"

#include <QString>
#include <functional>

namespace qarpa {

// SqlContagemLancamentos of the entry filter, on a new attachment made with
// `opcoes`. `cancelado` is asked every few milliseconds meanwhile: a true
// answer interrupts the count and ends the run as at any other point
// (Abortado).
int ContaLancamentos(const fb::OpcoesConexao& opcoes, const QString& filtro, const std::function<bool()>& cancelado);

}  // namespace qarpa
