// The shared edit pieces driven as a user would: the digits-only filter
// with typing and pasting, and the empty-capable date edit with its calendar.
#include "ui/AparenciaAplicacao.h"
#include "ui/EditData.h"
#include "ui/FiltroDigitos.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QTest>
#include <QToolButton>

using namespace qarpa;

class EditsTest : public QObject {
    Q_OBJECT
private slots:
    void digitosDigitadosEColados();
    void dataVaziaDigitadaEEscolhida();
    void realceSoNoQueSeDigita();
};

void EditsTest::digitosDigitadosEColados() {
    QLineEdit edit;
    AceitaSoDigitos(edit, 11);
    // Only the digits survive typing: the letters and the hyphen are dropped, leaving 1234.
    QTest::keyClicks(&edit, QStringLiteral("12a3-b4"));
    QCOMPARE(edit.text(), QStringLiteral("1234"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("123"));

    // Pasting "x5.6/7 y" at the end keeps only 5, 6 and 7, giving 123567, and the cursor sits
    // after the last kept digit, at 6.
    QGuiApplication::clipboard()->setText(QStringLiteral("x5.6/7 y"));
    edit.paste();
    QCOMPARE(edit.text(), QStringLiteral("123567"));
    QCOMPARE(edit.cursorPosition(), 6);
    edit.setCursorPosition(1);
    // Inserting "9Z" at position 1 keeps only the 9, giving 1923567; the cursor moves by the one
    // kept character, to 2, not by the two typed.
    edit.insert(QStringLiteral("9Z"));
    QCOMPARE(edit.text(), QStringLiteral("1923567"));
    QCOMPARE(edit.cursorPosition(), 2);
}

void EditsTest::dataVaziaDigitadaEEscolhida() {
    EditData data;
    data.show();
    QVERIFY(data.vazia());
    QVERIFY(data.texto().isEmpty());
    QVERIFY(data.data().isNull());

    // Typing 0105 fills the day and month but no year, so the edit is no longer empty yet holds no
    // valid date; the year 2016 then completes it as 01/05/2016.
    QTest::keyClicks(data.edit(), QStringLiteral("0105"));
    QVERIFY(!data.vazia());
    QVERIFY(!data.data().isValid());  // not yet a whole date
    QTest::keyClicks(data.edit(), QStringLiteral("2016"));
    QCOMPARE(data.data(), QDate(2016, 5, 1));
    QCOMPARE(data.texto(), QStringLiteral("01/05/2016"));

    // A null text puts the edit back to empty.
    data.setTexto(QString());
    QVERIFY(data.vazia());
    data.setTexto(QStringLiteral("31/12/2016"));
    QCOMPARE(data.data(), QDate(2016, 12, 31));

    // The button opens the calendar on the current date, with Portuguese month names, weeks
    // starting on Sunday, single-letter day names and no week-number column.
    QTest::mouseClick(data.botao(), Qt::LeftButton);
    QCalendarWidget* calendario = data.calendario();
    QVERIFY(calendario);
    QCOMPARE(calendario->selectedDate(), QDate(2016, 12, 31));
    QCOMPARE(calendario->locale().monthName(12), QStringLiteral("dezembro"));
    QCOMPARE(calendario->firstDayOfWeek(), Qt::Sunday);
    QCOMPARE(calendario->horizontalHeaderFormat(), QCalendarWidget::SingleLetterDayNames);
    QCOMPARE(calendario->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    // A click on a day sets the date; the popup closes afterwards, which QTRY_VERIFY waits for.
    emit calendario->clicked(QDate(2016, 12, 24));
    QCOMPARE(data.data(), QDate(2016, 12, 24));
    QTRY_VERIFY(!data.calendario());

    // A disabled edit opens no calendar, even when asked directly.
    data.setEnabled(false);
    data.abreCalendario();
    QVERIFY(!data.calendario());
}

// The yellow of the focused control is for the edits the user types in: a
// read-only edit or memo keeps its own background when it has the focus.
void EditsTest::realceSoNoQueSeDigita() {
    // Clearing the application style sheet at the end keeps this appearance from reaching later
    // tests.
    AplicaAparencia(*qApp);
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* edit = new QLineEdit;
    auto* editFixo = new QLineEdit(QStringLiteral("fixo"));
    editFixo->setReadOnly(true);
    auto* memo = new QPlainTextEdit;
    auto* memoFixo = new QPlainTextEdit;
    memoFixo->setReadOnly(true);
    for (QWidget* controle : {static_cast<QWidget*>(edit), static_cast<QWidget*>(editFixo),
                              static_cast<QWidget*>(memo), static_cast<QWidget*>(memoFixo)})
        layout->addWidget(controle);
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    // The colour is sampled 12 pixels in from the right edge at mid-height, away from left-aligned
    // text, so it shows the background.
    const QColor amarelo(0xff, 0xf6, 0xc8);
    for (const auto& [controle, realcado] :
         {std::pair<QWidget*, bool>{edit, true}, {editFixo, false}, {memo, true}, {memoFixo, false}}) {
        controle->setFocus();
        QTRY_VERIFY(controle->hasFocus());
        const QImage imagem = controle->grab().toImage();
        QCOMPARE(imagem.pixelColor(imagem.width() - 12, imagem.height() / 2) == amarelo, realcado);
    }
    qApp->setStyleSheet(QString());
}

QTEST_MAIN(EditsTest)
#include "EditsTest.moc"
