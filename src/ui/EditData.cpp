/*
 * Combines a masked line edit with a tool button that drops down a popup calendar. The edit's text
 * is the only stored state. texto and data read that text, and setTexto and setData write it. Each
 * change to the text emits alterada through textChanged. A new calendar is built on each open,
 * deletes itself when closed, and clears calendario_ when destroyed.
 */
#include "ui/EditData.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

namespace qarpa {
namespace {

const QString FormatoData = QStringLiteral("dd/MM/yyyy");

}  // namespace

EditData::EditData(QWidget* parent) : QWidget(parent) {
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("texto"));
    // Even with no digit typed, the masked text keeps its slashes. That is why vazia looks for
    // digits instead of an empty string.
    edit_->setInputMask(QStringLiteral("99/99/9999;_"));
    botao_ = new QToolButton(this);
    botao_->setObjectName(QStringLiteral("calendario"));
    botao_->setText(QStringLiteral("..."));
    // With no focus on the button, Tab goes from the edit straight to the next field.
    botao_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(edit_, 1);
    layout->addWidget(botao_);
    // Focus given to this widget goes to the edit.
    setFocusProxy(edit_);
    connect(edit_, &QLineEdit::textChanged, this, &EditData::alterada);
    connect(botao_, &QToolButton::clicked, this, &EditData::abreCalendario);
}

// An edit holding only separators reads as "", so a bound date field gets NULL.
QString EditData::texto() const { return vazia() ? QString() : edit_->text(); }

void EditData::setTexto(const QString& texto) {
    // Only the first ten characters are parsed, so a value with a time after its date still sets
    // the date. A non-blank text that does not parse goes in as it is, for the mask to keep what
    // fits.
    const QDate data = QDate::fromString(texto.left(10), FormatoData);
    if (data.isValid()) setData(data);
    else if (texto.trimmed().isEmpty()) limpa();
    else edit_->setText(texto);
}

// A partly typed text, or an impossible day such as 31/02, gives an invalid date.
QDate EditData::data() const { return QDate::fromString(edit_->text(), FormatoData); }

void EditData::setData(const QDate& data) {
    // The mask keeps its separators: an empty text shows the blanks only.
    edit_->setText(data.isValid() ? data.toString(FormatoData) : QString());
}

bool EditData::vazia() const {
    for (QChar c : edit_->text())
        if (c.isDigit()) return false;
    return true;
}

void EditData::abreCalendario() {
    if (!isEnabled()) return;
    // A new calendar is built on each click. WA_DeleteOnClose frees it when the popup closes.
    calendario_ = new QCalendarWidget(this);
    // As a popup it closes itself on a click outside it.
    calendario_->setWindowFlags(Qt::Popup);
    calendario_->setAttribute(Qt::WA_DeleteOnClose);
    calendario_->setObjectName(QStringLiteral("popupCalendario"));
    // As a Brazilian calendar reads: Portuguese month names, the week from
    // Sunday with the days' initials, no week numbers.
    calendario_->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    calendario_->setFirstDayOfWeek(Qt::Sunday);
    calendario_->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calendario_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendario_->setSelectedDate(data().isValid() ? data() : QDate::currentDate());
    connect(calendario_, &QCalendarWidget::clicked, this, [this](const QDate& escolhida) {
        setData(escolhida);
        calendario_->close();
    });
    // Clearing the pointer on destruction keeps calendario() null once the popup is gone, whether
    // a pick or an outside click closed it.
    connect(calendario_, &QObject::destroyed, this, [this] { calendario_ = nullptr; });
    // Drops down from the widget's bottom-left corner.
    calendario_->move(mapToGlobal(QPoint(0, height())));
    calendario_->show();
}

}  // namespace qarpa
