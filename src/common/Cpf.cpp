#include "common/Cpf.h"

namespace qarpa {
namespace {

// Check digit over the first `quantos` digits, weights counting down from quantos + 1.
int DigitoVerificador(const QString& cpf, int quantos) {
    int soma = 0;
    for (int i = 0; i < quantos; ++i) soma += cpf[i].digitValue() * (quantos + 1 - i);
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

}  // namespace

bool CPFValido(const QString& cpf) {
    if (cpf.size() != 11) return false;
    for (QChar c : cpf)
        if (c < u'0' || c > u'9') return false;
    if (cpf.count(cpf[0]) == 11) return false;
    return DigitoVerificador(cpf, 9) == cpf[9].digitValue() && DigitoVerificador(cpf, 10) == cpf[10].digitValue();
}

}  // namespace qarpa
