/*
 * Strips every non-digit from an edit's text and refuses a result longer than the maximum, with a
 * balloon on the edit.
 */
#include "ui/FiltroDigitos.h"

#include "ui/AvisoNaEdicao.h"

#include <QLineEdit>

namespace qarpa {

FiltroDigitos::FiltroDigitos(int maximo, QLineEdit& edit) : QValidator(&edit), maximo_(maximo), edit_(edit) {}

QValidator::State FiltroDigitos::validate(QString& texto, int& posicao) const {
    QString digitos;
    digitos.reserve(texto.size());
    int novaPosicao = 0;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c < u'0' || c > u'9') continue;
        digitos += c;
        // The cursor position counts only the digits before it. With "1-23" and the cursor at 3,
        // the kept "123" gets the cursor at 2.
        if (i < posicao) ++novaPosicao;
    }
    if (digitos.size() > maximo_) {
        AvisaNaEdicao(edit_, QString::fromUtf8("Este campo aceita no máximo %1 dígitos: o texto não foi aceito.")
                                 .arg(maximo_));
        // Invalid makes the edit keep its previous text.
        return Invalid;
    }
    texto = digitos;
    posicao = novaPosicao;
    return Acceptable;
}

void AceitaSoDigitos(QLineEdit& edit, int maximo) {
    edit.setValidator(new FiltroDigitos(maximo, edit));
    // Puts the length limit at Qt's default maximum, so an earlier limit cannot cut a pasted text
    // before its separators are dropped.
    edit.setMaxLength(32767);
}

}  // namespace qarpa
