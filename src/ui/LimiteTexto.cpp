#include "ui/LimiteTexto.h"

#include "export/formato/Windows1252.h"
#include "ui/AvisoNaEdicao.h"

#include <QLineEdit>

namespace qarpa {
namespace {

// The first character of the text that Windows-1252 cannot hold (a
// surrogate pair as one character), or an empty text.
QString CaractereForaDoWindows1252(QStringView texto) {
    QList<qsizetype> fora;
    ParaWindows1252(texto, fora);
    if (fora.isEmpty()) return {};
    const qsizetype i = fora.first();
    const bool par = QChar::isHighSurrogate(texto[i].unicode()) && i + 1 < texto.size() &&
                     QChar::isLowSurrogate(texto[i + 1].unicode());
    return texto.mid(i, par ? 2 : 1).toString();
}

}  // namespace

LimiteTexto::LimiteTexto(int maximo, QLineEdit& edit) : QValidator(&edit), maximo_(maximo), edit_(edit) {}

QValidator::State LimiteTexto::validate(QString& texto, int&) const {
    const QString fora = CaractereForaDoWindows1252(texto);
    if (!fora.isEmpty()) {
        const QString codigo = QString::number(fora.toUcs4().value(0), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        AvisaNaEdicao(edit_, QString::fromUtf8("O caractere \"%1\" (U+%2) não cabe no arquivo do Tribunal "
                                               "(Windows-1252) e não foi aceito.")
                                 .arg(fora, codigo));
        return Invalid;
    }
    if (maximo_ > 0 && texto.size() > maximo_) {
        AvisaNaEdicao(edit_, QString::fromUtf8("Este campo aceita no máximo %1 caracteres: o texto não foi aceito.")
                                 .arg(maximo_));
        return Invalid;
    }
    return Acceptable;
}

void LimitaTexto(QLineEdit& edit, int maximo) {
    edit.setValidator(new LimiteTexto(maximo, edit));
    edit.setMaxLength(32767);  // a longer paste reaches the validator, which refuses it with a word
}

}  // namespace qarpa
