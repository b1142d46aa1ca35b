#pragma once
#include <QString>

namespace qarpa::fb {

// Client library loaded when OpcoesConexao::biblioteca is empty.
inline constexpr const char* BibliotecaPadrao = "libfbclient.so.2";

struct OpcoesConexao {
    QString banco;       // plain path (embedded engine) or host:path
    QString usuario;
    QString senha;       // never shown, logged or put into an error text
    QString papel;       // SQL role; empty means none
    QString biblioteca;  // client library file; empty means BibliotecaPadrao
};

}  // namespace qarpa::fb
