#pragma once
// A record layout or a rendered line that breaks the fixed-width file format.
// It is a program fault, not a data inconsistency: the run stops on it.
#include "common/Excecoes.h"

namespace qarpa {

class ErroLayout : public Erro {
public:
    using Erro::Erro;
};

}  // namespace qarpa
