#pragma once
// The text edits of the registers take only what the court file can hold:
// at most the field's length, and only characters of its code page
// (Windows-1252). Anything else, typed or pasted, is refused whole: the
// edit keeps its text and a balloon says why, naming the character, so
// that what is shown is what is stored.
#include <QValidator>

class QLineEdit;

namespace qarpa {

class LimiteTexto : public QValidator {
    Q_OBJECT
public:
    // maximo: characters; 0 for no limit of length.
    LimiteTexto(int maximo, QLineEdit& edit);
    State validate(QString& texto, int& posicao) const override;

private:
    int maximo_;
    QLineEdit& edit_;
};

// Gives the edit the limit, owned by the edit.
void LimitaTexto(QLineEdit& edit, int maximo);

}  // namespace qarpa
