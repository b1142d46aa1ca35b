#pragma once
// An edit of a dataset field takes, while the user types, only what the
// field can store, as the field's definition (read from the database's
// columns) says: a text's length and code page, an integer's digits within
// its column's range. A refused keystroke or paste leaves the edit as it
// was, with a balloon that names the reason.
#include "data/dataset/DefCampo.h"

#include <QValidator>

class QLineEdit;

namespace qarpa {

class LimiteInteiro : public QValidator {
    Q_OBJECT
public:
    // bytes: the column's size, 2, 4 or 8 (0 counts as 8).
    LimiteInteiro(int bytes, QLineEdit& edit);
    State validate(QString& texto, int& posicao) const override;

private:
    qint64 maximo_;
    QLineEdit& edit_;
};

// Gives the edit the limit of its field, owned by the edit; fields of other
// kinds get the code page's limit alone.
void LimitaAoCampo(QLineEdit& edit, const DefCampo& campo);

}  // namespace qarpa
