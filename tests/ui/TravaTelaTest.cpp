// The browse and editing states of a register window, control by control:
// a window holding one control of every kind the state routines know (and
// two they must leave alone), checked after TravaTela and after LiberaTela.
#include "ui/TravaTela.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qarpa;

namespace {

// Background expected on an edit, memo or combo once the browse state has locked it.
const QColor Cinza(232, 232, 232);
// Highlighted grid background: Grade0 shows it in browse, Grade2 and Grade55 in editing.
const QColor Tinta(239, 239, 230);

// Creates a T owned by pai and adds it to pai's layout, which must already exist; a tag of 0
// leaves the tag property unset.
template <typename T>
T* Cria(QWidget* pai, const char* nome, int tag = 0) {
    auto* controle = new T(pai);
    controle->setObjectName(QString::fromLatin1(nome));
    if (tag) controle->setProperty(PropriedadeTag, tag);
    pai->layout()->addWidget(controle);
    return controle;
}

// One window with every kind of control; texts and choices set as a user would leave them.
struct Janela {
    QWidget janela;
    Janela() {
        // The layout must come first, since every Cria call adds to the parent's layout.
        new QVBoxLayout(&janela);
        Cria<QLineEdit>(&janela, "DBEdit1")->setProperty(PropriedadeCampo, QStringLiteral("COD_MUNIC"));
        Cria<QLineEdit>(&janela, "Edit1");
        Cria<QDateEdit>(&janela, "DataHora");
        Cria<QPlainTextEdit>(&janela, "DBMemo1")->setProperty(PropriedadeCampo, QStringLiteral("OBS"));
        Cria<QPlainTextEdit>(&janela, "Memo1");
        // Tag 99 marks a control the routines must leave as it is, text and enablement included.
        Cria<QPlainTextEdit>(&janela, "Memo99", 99);
        Cria<QCheckBox>(&janela, "CheckBox1");
        auto* combo = Cria<QComboBox>(&janela, "Combo1");
        combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        Cria<QToolButton>(&janela, "SpeedButton1");
        Cria<QTableView>(&janela, "Grade0");
        // Against untagged Grade0, tag 2 swaps both enablement and colour between the states,
        // while tag 55 keeps Grade0's enablement and swaps only the colours.
        Cria<QTableView>(&janela, "Grade2", 2);
        Cria<QTableView>(&janela, "Grade55", 55);
        Cria<QPushButton>(&janela, "BtnOk");
        Cria<QPushButton>(&janela, "btnCancel", 2);
        Cria<QPushButton>(&janela, "BtnAlterar");
        // Tag 2 on a name the routines do not know: expected to follow BtnOk, enabled only while
        // editing.
        Cria<QPushButton>(&janela, "BtnOutro", 2);
        Cria<QSpinBox>(&janela, "Numero");
        // A container is walked into.
        auto* grupo = Cria<QGroupBox>(&janela, "Grupo");
        new QVBoxLayout(grupo);
        Cria<QLineEdit>(grupo, "EditNoGrupo");
        qobject_cast<QSpinBox*>((*this)("Numero"))->setValue(1);
        preenche();
    }
    // Finds a child by object name at any depth, so EditNoGrupo inside Grupo is found too; null
    // when none matches.
    QWidget* operator()(const char* nome) const { return janela.findChild<QWidget*>(QString::fromLatin1(nome)); }
    // What a user leaves in the controls: a text in each edit and memo, the second item chosen.
    void preenche() const {
        // The casts are unchecked, so each listed name must stay a QLineEdit.
        for (const char* nome : {"DBEdit1", "Edit1", "EditNoGrupo"}) qobject_cast<QLineEdit*>((*this)(nome))->setText("x");
        // Every memo, Memo99 included, gets x, so a memo cleared by a routine reads as empty.
        for (auto* memo : janela.findChildren<QPlainTextEdit*>()) memo->setPlainText("x");
        // Index 1 is the second item; a routine that clears the combo leaves index -1.
        qobject_cast<QComboBox*>((*this)("Combo1"))->setCurrentIndex(1);
    }
};

// Turns a control's content into one comparable string; a combo gives its current index, so a
// cleared combo reads "-1", and other kinds give a null string.
QString Texto(QWidget* controle) {
    if (auto* edit = qobject_cast<QLineEdit*>(controle)) return edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(controle)) return memo->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(controle)) return QString::number(combo->currentIndex());
    return {};
}

}  // namespace

class TravaTelaTest : public QObject {
    Q_OBJECT

private slots:
    // Each case yields two rows, one per final state, holding the enablement, base colour and
    // content expected after reaching it.
    void estados_data() {
        QTest::addColumn<bool>("edicao");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<bool>("habilitado");
        QTest::addColumn<QColor>("cor");  // invalid: not checked
        QTest::addColumn<QString>("texto");  // null: not checked

        // Untouched colours come from the application palette, so the expectations follow whatever
        // style is active.
        const QColor janela = QApplication::palette().color(QPalette::Base);
        const QColor face = QApplication::palette().color(QPalette::Button);
        struct Caso {
            const char* controle;
            bool habilitadoNavegacao;
            QColor corNavegacao;
            bool habilitadoEdicao;
            QColor corEdicao;
            QString textoNavegacao, textoEdicao;
        };
        // vazio is empty but not null, so rows holding it are checked; the {} cells are null and
        // skip the text check.
        const QString x = QStringLiteral("x"), vazio = QStringLiteral("");
        // Edit1 ends empty in both states although it was filled just before the second routine,
        // so each routine clears plain edits; DBEdit1, bound to a field, keeps x.
        const Caso casos[] = {
            {"DBEdit1", false, Cinza, true, janela, x, x},  // data-aware: keeps its text
            {"Edit1", false, Cinza, true, janela, vazio, vazio},
            {"EditNoGrupo", false, Cinza, true, janela, vazio, vazio},
            {"DataHora", false, Cinza, true, janela, {}, {}},
            {"DBMemo1", false, Cinza, true, janela, x, x},
            {"Memo1", false, Cinza, true, janela, vazio, vazio},
            {"Memo99", true, {}, true, {}, x, x},  // tag 99: left alone
            {"CheckBox1", false, {}, true, {}, {}, {}},
            {"Combo1", false, Cinza, true, janela, QStringLiteral("-1"), QStringLiteral("1")},
            {"SpeedButton1", false, {}, true, {}, {}, {}},
            {"Grade0", true, Tinta, false, face, {}, {}},
            {"Grade2", false, face, true, Tinta, {}, {}},
            {"Grade55", true, face, false, Tinta, {}, {}},
            {"BtnOk", false, {}, true, {}, {}, {}},  // name compared upper-cased
            {"btnCancel", true, {}, false, {}, {}, {}},  // tag 2 inverts
            {"BtnAlterar", true, {}, false, {}, {}, {}},
            {"BtnOutro", false, {}, true, {}, {}, {}},
            {"Numero", true, {}, true, {}, QStringLiteral("1"), QStringLiteral("1")},  // not a register control
        };
        for (const Caso& caso : casos) {
            QTest::addRow("browse %s", caso.controle)
                << false << QString::fromLatin1(caso.controle) << caso.habilitadoNavegacao << caso.corNavegacao
                << caso.textoNavegacao;
            QTest::addRow("editing %s", caso.controle)
                << true << QString::fromLatin1(caso.controle) << caso.habilitadoEdicao << caso.corEdicao
                << caso.textoEdicao;
        }
    }

    // Each state is reached from the other one, as the windows switch them.
    void estados() {
        QFETCH(bool, edicao);
        QFETCH(QString, controle);
        QFETCH(bool, habilitado);
        QFETCH(QColor, cor);
        QFETCH(QString, texto);
        // A fresh window per row keeps rows from seeing each other's state.
        Janela janela;
        (edicao ? TravaTela : LiberaTela)(janela.janela);
        // Refilling after the first routine means any empty text was cleared by the second one.
        janela.preenche();
        (edicao ? LiberaTela : TravaTela)(janela.janela);
        QWidget* alvo = janela(controle.toLatin1().constData());
        QVERIFY(alvo);
        QCOMPARE(alvo->isEnabled(), habilitado);
        if (cor.isValid()) QCOMPARE(alvo->palette().color(QPalette::Base), cor);
        // Texto has no case for spin boxes, so a spin box is checked by its value instead.
        if (auto* numero = qobject_cast<QSpinBox*>(alvo)) QCOMPARE(QString::number(numero->value()), texto);
        else if (!texto.isNull()) QCOMPARE(Texto(alvo), texto);
    }
};

QTEST_MAIN(TravaTelaTest)
#include "TravaTelaTest.moc"
