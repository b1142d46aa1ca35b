#pragma once
// Keeps only the digits 0 to 9 of whatever reaches an edit, typed or
// pasted, up to a number of digits: the other characters are dropped and
// the rest is accepted.
#include <QValidator>

class QLineEdit;

namespace qarpa {

class FiltroDigitos : public QValidator {
    Q_OBJECT
public:
    FiltroDigitos(int maximo, QObject* parent) : QValidator(parent), maximo_(maximo) {}
    State validate(QString& texto, int& posicao) const override;

private:
    int maximo_;
};

// Gives the edit a digits-only filter owned by the edit. Its maximum length
// becomes the maximum of digits, so that separators in a pasted text do not
// count against it.
void AceitaSoDigitos(QLineEdit& edit);

}  // namespace qarpa
