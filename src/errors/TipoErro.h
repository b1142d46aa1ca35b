#pragma once
// What the application-wide handler reads from a caught exception: its
// kind, one of the four it tells apart, and its message.
#include <QString>
#include <exception>

namespace qarpa {

enum class TipoErro {
    Dataset,        // field, record and dataset-state errors of the in-memory datasets
    Conversao,      // text that is not a valid number or date
    AcessoMemoria,  // invalid memory access: shown as nothing
    Outro           // everything else, server and driver errors included
};

// ErroDataset and ErroConversao have kinds of their own; every other
// exception, the Firebird layer's included, is Outro. No C++ exception
// stands for an invalid memory access, so AcessoMemoria is never returned
// here; a caller that detects one passes the kind itself.
TipoErro TipoDoErro(const std::exception& erro);

// The message the rules match: our own errors keep their QString, any
// other exception gives its what() read as UTF-8.
QString MensagemDoErro(const std::exception& erro);

}  // namespace qarpa
