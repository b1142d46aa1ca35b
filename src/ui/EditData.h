#pragma once
// A date edit that can be left empty, with a button that drops a calendar
// down: Qt's QDateEdit always holds a date. Typed as dd/mm/yyyy; the text
// property carries the same form ("" when empty) so that a binding to a
// dataset date field stores NULL for an empty edit.
#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QToolButton;

namespace qarpa {

class EditData : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString texto READ texto WRITE setTexto NOTIFY alterada USER true)
public:
    explicit EditData(QWidget* parent = nullptr);

    // "" when empty; "dd/mm/yyyy" as typed otherwise, complete or not.
    QString texto() const;
    void setTexto(const QString& texto);
    // Null when empty or not a calendar day.
    QDate data() const;
    void setData(const QDate& data);
    bool vazia() const;
    void limpa() { setData(QDate()); }

    QLineEdit* edit() const { return edit_; }
    QToolButton* botao() const { return botao_; }
    // The calendar while it is dropped down, else null.
    QCalendarWidget* calendario() const { return calendario_; }

    void abreCalendario();

signals:
    void alterada();

private:
    QLineEdit* edit_;
    QToolButton* botao_;
    QCalendarWidget* calendario_ = nullptr;
};

}  // namespace qarpa
