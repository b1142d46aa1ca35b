// Every confirm of the register windows keeps what was typed: a value left
// in an open cell editor or bound edit, confirmed by the button's
// accelerator (the focus stays where the user typed) or by the save that
// closing asks for, is in the database when the window opens again; a
// cleared value too; a text the field's type refuses shows its error and
// leaves the database as it was. A cancel drops the open editor's text.
#include "CadastroTeste.h"

#include "registers/TFrmCadLic.h"
#include "registers/TFrmCargos.h"
#include "registers/TFrmEntidade.h"
#include "registers/TFrmMunic.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

using namespace qarpa;
using namespace qarpa::teste;

namespace {

// Replaces the text of the focused editor, which stays open.
void Substitui(QWidget* editor, const QString& texto) {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    QVERIFY2(edit, "no line edit has the focus");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, texto);
}

// Opens the cell's editor from the keyboard and types into it.
void DigitaNaCelula(QWidget& janela, const char* grade, int linha, int coluna, const QString& texto) {
    auto* vista = janela.findChild<QTableView*>(QString::fromLatin1(grade));
    vista->setCurrentIndex(vista->model()->index(linha, coluna));
    QTest::keyClick(vista, Qt::Key_F2);
    Substitui(QApplication::focusWidget(), texto);
}

void DigitaNoEdit(QWidget& janela, const char* nome, const QString& texto) {
    auto* edit = janela.findChild<QWidget*>(QString::fromLatin1(nome));
    edit->setFocus();
    Substitui(QApplication::focusWidget(), texto);
}

// A window of the table: how it is made, how the user types the value (after
// Alt+A put it in editing), and where the value is stored.
struct Janela {
    std::function<std::unique_ptr<QDialog>(CadastroTeste&)> cria;
    std::function<void(QWidget&, const QString&)> digita;
    const char* consulta;
    const char* original;
};

Janela JanelaDe(const QString& nome) {
    if (nome == QLatin1String("TFrmEntidade"))
        return {[](CadastroTeste& c) { return std::make_unique<TFrmEntidade>(*c.modulo.dm, c.modulo.dialogos); },
                [](QWidget& j, const QString& t) { DigitaNaCelula(j, "dbgrid1", 0, 2, t); },
                "SELECT COALESCE(CAST(CODAUDESP AS VARCHAR(12)), 'NULL') FROM TABEMPRESA WHERE EMPRESA = 1", "1101"};
    if (nome == QLatin1String("TFrmMunic"))
        return {[](CadastroTeste& c) { return std::make_unique<TFrmMunic>(*c.modulo.dm, c.modulo.dialogos); },
                [](QWidget& j, const QString& t) { DigitaNoEdit(j, "DBEdit1", t); },
                "SELECT COALESCE(CAST(COD_MUNIC AS VARCHAR(12)), 'NULL') FROM CADCLI", "187"};
    if (nome == QLatin1String("TFrmCargos"))
        return {[](CadastroTeste& c) { return std::make_unique<TFrmCargos>(*c.modulo.dm); },
                [](QWidget& j, const QString& t) { DigitaNoEdit(j, "EdtDataEmissao", t); },
                "SELECT COALESCE(CAST(DATAEMISSAO AS VARCHAR(12)), 'NULL') FROM QARPA_CARGOS WHERE CODIGO = 1",
                "1998-04-17"};
    // A tender without CADLIC: its numbers go to CADLICITACAO.
    return {[](CadastroTeste& c) { return std::make_unique<TFrmCadLic>(*c.modulo.dm, c.tratador); },
            [](QWidget& j, const QString& t) { DigitaNaCelula(j, "dbgrid1", 2, 5, t); },
            "SELECT COALESCE(PROCESSO, 'NULL') FROM CADLICITACAO WHERE NLICITACAO = 3", "2016.000012"};
}

enum class Forma { Atalho, FechaEGrava, Cancela };

void Mostra(QWidget& janela) {
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
}

QPushButton* Confirmar(QWidget& janela) {
    for (QPushButton* botao : janela.findChildren<QPushButton*>())
        if (botao->text() == QLatin1String("&Confirmar")) return botao;
    qFatal("no confirm button");
}

}  // namespace

Q_DECLARE_METATYPE(Forma)

class ConfirmacaoTest : public QObject {
    Q_OBJECT

private slots:
    void confirmaOQueFoiDigitado_data() {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<Forma>("forma");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("gravado");  // empty: as it was
        QTest::addColumn<QString>("erro");     // the end of the box's text; empty: no box
        const struct {
            const char* janela;
            const char* valor;
            const char* gravado;
            const char* limpo;    // what a cleared value stores
            const char* invalido; // nullptr: the field takes any text
            const char* erro;
        } janelas[] = {
            // The integer fields refuse a letter as it is typed: nothing to refuse at the confirm.
            {"TFrmEntidade", "1166", "1166", "NULL", nullptr, nullptr},
            {"TFrmMunic", "1166", "1166", "NULL", nullptr, nullptr},
            {"TFrmCargos", "15032010", "2010-03-15", "NULL", "31022016", "'31/02/2016' não é uma data válida"},
            // An erased court number is not written: the stored one stays.
            {"TFrmCadLic", "2016.000099", "2016.000099", "", nullptr, nullptr},
        };
        for (const auto& j : janelas) {
            const QString nome = QString::fromLatin1(j.janela);
            QTest::addRow("%s typed, Alt+C", j.janela) << nome << Forma::Atalho << j.valor << j.gravado << "";
            QTest::addRow("%s typed, closed and saved", j.janela)
                << nome << Forma::FechaEGrava << j.valor << j.gravado << "";
            QTest::addRow("%s typed, cancelled", j.janela) << nome << Forma::Cancela << j.valor << "" << "";
            QTest::addRow("%s cleared, Alt+C", j.janela) << nome << Forma::Atalho << "" << j.limpo << "";
            if (j.invalido)
                QTest::addRow("%s refused, Alt+C", j.janela)
                    << nome << Forma::Atalho << j.invalido << "" << QString::fromUtf8(j.erro);
        }
    }

    void confirmaOQueFoiDigitado() {
        QFETCH(QString, janela);
        QFETCH(Forma, forma);
        QFETCH(QString, digitado);
        QFETCH(QString, gravado);
        QFETCH(QString, erro);
        CadastroTeste c;
        const Janela descricao = JanelaDe(janela);
        const QString consulta = QString::fromLatin1(descricao.consulta);
        {
            std::unique_ptr<QDialog> tela = descricao.cria(c);
            Mostra(*tela);
            QTest::keyClick(tela.get(), Qt::Key_A, Qt::AltModifier);
            QTRY_VERIFY(Confirmar(*tela)->isEnabled());  // an accelerator clicks once its button was seen down
            descricao.digita(*tela, digitado);
            QWidget* ondeDigitou = QApplication::focusWidget();
            switch (forma) {
            case Forma::Atalho: QTest::keyClick(ondeDigitou, Qt::Key_C, Qt::AltModifier); break;
            case Forma::Cancela: QTest::keyClick(ondeDigitou, Qt::Key_R, Qt::AltModifier); break;
            case Forma::FechaEGrava:
                c.modulo.dialogos.proximaResposta(true);
                tela->close();
                QVERIFY(!tela->isVisible());
                break;
            }
            // A refused text reaches the handler in a queued call.
            QTRY_VERIFY(!Confirmar(*tela)->isEnabled() || !c.modulo.dialogos.caixas.empty());
            if (erro.isEmpty()) {
                for (const CaixaMensagem& caixa : c.modulo.dialogos.caixas)
                    QVERIFY2(caixa.icone == Icone::Informacao, qPrintable(caixa.texto));
            } else {
                QCOMPARE(c.modulo.dialogos.caixas.size(), 1u);
                QVERIFY2(c.modulo.dialogos.caixas[0].texto.endsWith(erro), qPrintable(c.modulo.dialogos.caixas[0].texto));
                QVERIFY(tela->isVisible());  // still editing: the user puts the text right
            }
            QVERIFY(c.modulo.dialogos.inesperados.isEmpty());
        }
        QCOMPARE(c.modulo.consulta(consulta), gravado.isEmpty() ? QString::fromLatin1(descricao.original) : gravado);
    }
};

int main(int argc, char** argv) {
    qarpa::AplicacaoQarpa aplicacao(argc, argv);
    ConfirmacaoTest teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "ConfirmacaoTest.moc"
