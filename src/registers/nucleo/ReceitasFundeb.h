#pragma once
// The court's FUNDEB deduction revenue codes offered by the correlation
// picker, in the order shown. Synthetic (grouping) codes cannot be chosen.
#include <array>

namespace qarpa {

struct ReceitaFundeb {
    const char* codigo;
    char tipo;  // 'S' synthetic, 'A' analytic
    const char* descricao;  // UTF-8
};

extern const std::array<ReceitaFundeb, 19> ReceitasFundeb;

}  // namespace qarpa
