#pragma once
// Errors of the Firebird layer. ErroFirebird carries the client library's own
// formatted text, so that the error rules that match server fragments work.
#include "common/Excecoes.h"

#include <QString>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace qarpa::fb {

class ErroFirebird : public qarpa::Erro {
public:
    ErroFirebird(const QString& mensagem, long codigoIsc, const QString& sqlState,
                 std::vector<long> codigos)
        : Erro(mensagem), codigoIsc_(codigoIsc), sqlState_(sqlState), codigos_(std::move(codigos)) {}

    // First ISC code of the status vector (e.g. 335544580 for "Table unknown").
    long codigoIsc() const noexcept { return codigoIsc_; }
    // Five-character SQLSTATE, empty when the library gives none.
    const QString& sqlState() const noexcept { return sqlState_; }
    // Every ISC code of the status vector, in order.
    const std::vector<long>& codigos() const noexcept { return codigos_; }

private:
    long codigoIsc_;
    QString sqlState_;
    std::vector<long> codigos_;
};

// The client library could not be loaded or lacks its entry point.
// Whether the engine's status vector holds any of the given codes.
inline bool TemCodigo(const ErroFirebird& erro, std::initializer_list<long> codigos) {
    return std::any_of(erro.codigos().begin(), erro.codigos().end(), [&](long codigo) {
        return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
    });
}

class ErroBiblioteca : public qarpa::Erro {
public:
    using Erro::Erro;
};

}  // namespace qarpa::fb
