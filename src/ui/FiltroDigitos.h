#pragma once
// Keeps only the digits 0 to 9 of whatever reaches an edit, typed or
// pasted: the other characters are dropped and the rest is accepted.
#include <QValidator>

class QLineEdit;

namespace qarpa {

class FiltroDigitos : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& texto, int& posicao) const override;
};

// Gives the edit a digits-only filter owned by the edit.
void AceitaSoDigitos(QLineEdit& edit);

}  // namespace qarpa
