#pragma once
// A run killed while it put its file in place and committed its accounting
// number leaves the mark of MarcaGeracao. The next run of that file looks
// for it before anything else: when the file in place is the marked one and
// the stored number is not the marked one, the marked number is stored, so
// that the file and the number agree again; the memo says what was found.
// A copy of the earlier file ("<name>.anterior") that such a run left is
// named in the memo, then removed.
#include "export/registros/ObservadorExportacao.h"

#include <QString>
#include <chrono>
#include <functional>

namespace qarpa {

namespace fb {
class Conexao;
}

void RetomaGeracaoInterrompida(fb::Conexao& conexao, const QString& caminhoFinal, std::chrono::seconds espera,
                               const std::function<bool()>& cancelado, ObservadorExportacao& observador);

}  // namespace qarpa
