#pragma once
// Keeps only the digits 0 to 9 of whatever reaches an edit, typed or
// pasted: the other characters are dropped. More digits than the field
// holds are refused whole, with a balloon that says so: the edit never
// shows more than what is stored.
#include <QValidator>

class QLineEdit;

namespace qarpa {

class FiltroDigitos : public QValidator {
    Q_OBJECT
public:
    FiltroDigitos(int maximo, QLineEdit& edit);
    State validate(QString& texto, int& posicao) const override;

private:
    int maximo_;
    QLineEdit& edit_;
};

// Gives the edit a digits-only filter of at most `maximo` digits, owned by
// the edit. Separators in a pasted text do not count against the maximum.
void AceitaSoDigitos(QLineEdit& edit, int maximo);

}  // namespace qarpa
