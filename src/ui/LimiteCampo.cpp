/*
 * Chooses an edit's validator from its field definition: integer fields get LimiteInteiro, bounded
 * by the column's byte size, and every other kind goes to LimitaTexto. LimiteInteiro accepts an
 * optional leading minus followed by digits; anything else raises a warning through AvisaNaEdicao
 * and returns Invalid.
 */
#include "ui/LimiteCampo.h"

#include "ui/AvisoNaEdicao.h"
#include "ui/LimiteTexto.h"

#include <QLineEdit>
#include <QLocale>

#include <limits>

namespace qarpa {
namespace {

qint64 MaiorInteiro(int bytes) {
    switch (bytes) {
    case 2: return std::numeric_limits<qint16>::max();
    case 4: return std::numeric_limits<qint32>::max();
    // Any other size, 0 included, takes the 64-bit limit.
    default: return std::numeric_limits<qint64>::max();
    }
}

}  // namespace

LimiteInteiro::LimiteInteiro(int bytes, QLineEdit& edit) : QValidator(&edit), maximo_(MaiorInteiro(bytes)), edit_(edit) {}

QValidator::State LimiteInteiro::validate(QString& texto, int&) const {
    const QStringView digitos = texto.startsWith(u'-') ? QStringView(texto).mid(1) : QStringView(texto);
    for (const QChar c : digitos) {
        if (c >= u'0' && c <= u'9') continue;
        AvisaNaEdicao(edit_, QString::fromUtf8("Este campo aceita apenas números inteiros: \"%1\" não foi aceito.").arg(c));
        return Invalid;
    }
    // A lone "-" is Intermediate so typing can continue; an empty text is Acceptable.
    if (digitos.isEmpty()) return texto.isEmpty() ? Acceptable : Intermediate;
    // The negative end of the range is one further than the positive one.
    bool cabe = false;
    const qint64 valor = digitos.toLongLong(&cabe);
    // For 2 bytes, maximo_ is 32767. "-32768" checks 32768 - 1 and is accepted, while "32768" is
    // refused. A digit string too large for qint64 fails to parse, and cabe being false refuses it
    // too.
    if (!cabe || valor - (texto.startsWith(u'-') ? 1 : 0) > maximo_) {
        const QLocale local(QLocale::Portuguese, QLocale::Brazil);
        AvisaNaEdicao(edit_, QString::fromUtf8("Este campo aceita números de %1 a %2: o texto não foi aceito.")
                                 .arg(local.toString(-maximo_ - 1), local.toString(maximo_)));
        return Invalid;
    }
    return Acceptable;
}

void LimitaAoCampo(QLineEdit& edit, const DefCampo& campo) {
    if (campo.tipo != TipoCampo::Inteiro) {
        // Only text fields pass their size; other kinds pass 0, which means no length limit but
        // keeps the code-page check.
        LimitaTexto(edit, campo.tipo == TipoCampo::Texto || campo.tipo == TipoCampo::TextoFixo ? campo.tamanho : 0);
        return;
    }
    edit.setValidator(new LimiteInteiro(campo.bytes, edit));
    edit.setMaxLength(32767);
}

}  // namespace qarpa
