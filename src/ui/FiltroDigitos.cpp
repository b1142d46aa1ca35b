#include "ui/FiltroDigitos.h"

#include <QLineEdit>

namespace qarpa {

QValidator::State FiltroDigitos::validate(QString& texto, int& posicao) const {
    QString digitos;
    digitos.reserve(texto.size());
    int novaPosicao = 0;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c < u'0' || c > u'9' || digitos.size() >= maximo_) continue;
        digitos += c;
        if (i < posicao) ++novaPosicao;
    }
    texto = digitos;
    posicao = novaPosicao;
    return Acceptable;
}

void AceitaSoDigitos(QLineEdit& edit) {
    edit.setValidator(new FiltroDigitos(edit.maxLength(), &edit));
    edit.setMaxLength(32767);
}

}  // namespace qarpa
