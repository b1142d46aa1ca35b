#include "common/Cpf.h"

#include "ImprimeQString.h"

#include <gtest/gtest.h>

namespace qarpa {
namespace {

TEST(CPFValido, ModulusElevenOverElevenDigits) {
    const struct {
        const char* cpf;
        bool valido;
    } casos[] = {
        {"12345678909", true},
        {"52998224725", true},
        {"11144477735", true},
        {"10000000108", true},    // a remainder below 2 gives check digit 0
        {"12345678901", false},   // wrong check digits
        {"52998224726", false},   // wrong second check digit
        {"52998224715", false},   // wrong first check digit
        {"1234567890", false},    // ten digits
        {"123456789090", false},  // twelve digits
        {"00000000000", false},   // one repeated digit passes the arithmetic
        {"99999999999", false},
        {"529.982.247-25", false},
        {"5299822472 ", false},
        {"           ", false},
        {"", false},
        {"5299822472a", false},
    };
    for (const auto& caso : casos) EXPECT_EQ(CPFValido(QString::fromLatin1(caso.cpf)), caso.valido) << caso.cpf;
}

}  // namespace
}  // namespace qarpa
