#pragma once
// A radio group bound to one field: each item stands for a value, and the
// value of the checked item is the group's user property, so that a field
// binding shows and writes it like an edit's text.
#include <QGroupBox>

class QButtonGroup;

namespace qarpa {

class GrupoOpcoes : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QString valor READ valor WRITE setValor NOTIFY alterado USER true)
public:
    struct Opcao {
        QString texto;
        QString valor;
    };
    // The items side by side, in the order given.
    GrupoOpcoes(const QString& titulo, std::vector<Opcao> opcoes, QWidget* parent = nullptr);

    // "" when no item is checked.
    QString valor() const;
    // A value of no item unchecks them all.
    void setValor(const QString& valor);

signals:
    void alterado();

private:
    std::vector<Opcao> opcoes_;
    QButtonGroup* botoes_;
};

}  // namespace qarpa
