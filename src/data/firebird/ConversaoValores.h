#pragma once
// Conversions between the engine's native column values and our text forms.
#include <firebird/Interface.h>

#include <QString>
#include <optional>

namespace qarpa::fb {

// An integer scaled by 10^-escala as exact decimal text: every scale digit,
// a dot, a leading zero and a "-" when negative ("-0.50").
QString formataEscalado(qint64 valor, int escala);
QString formataFlutuante(double valor);
QString formataFlutuante(float valor);
QString formataData(ISC_DATE data);             // dd/mm/yyyy
QString formataHora(ISC_TIME hora);             // hh:mm:ss
QString formataDataHora(const ISC_TIMESTAMP& momento);  // dd/mm/yyyy hh:mm:ss

struct MomentoLido {
    ISC_DATE data;
    ISC_TIME hora;  // midnight when the text has no time
};

// Reads "dd/mm/yyyy" optionally followed by " hh:mm" or " hh:mm:ss".
// Returns nullopt for text of another form (left to the engine to read);
// throws ErroConversao for text of this form that is no valid date or time.
std::optional<MomentoLido> leDataDiaMesAno(const QString& texto);

// A number typed with a decimal comma or dot, as the engine reads it.
QString normalizaNumero(const QString& texto);

}  // namespace qarpa::fb
