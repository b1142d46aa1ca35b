/*
 * Parses a whole text into records of fields by walking it once with one index. Each field is read
 * as quoted or unquoted, and must then end in a ";" or a CR LF. Any departure throws at once with
 * the offset reached, so a partial result is never returned.
 */
#include "LeitorCsv.h"

#include <stdexcept>

namespace qarpa::teste {
namespace {

// Every fault ends the parse with the message and the offset where reading stopped. For "a;b" that
// offset is 3, the end of the text.
[[noreturn]] void Falha(const char* motivo, qsizetype posicao) {
    throw std::runtime_error(std::string(motivo) + " at character " + std::to_string(posicao));
}

}  // namespace

// Empty text gives no records. The line "\r\n" gives one record holding one empty field, which is
// how the blank line of the spreadsheets reads back.
std::vector<QStringList> LeCsv(const QString& texto) {
    std::vector<QStringList> registros;
    QStringList registro;
    QString campo;
    qsizetype i = 0;
    const qsizetype fim = texto.size();
    while (i < fim) {
        if (texto[i] == QLatin1Char('"')) {
            // Quoted: up to the quote that is not doubled.
            for (++i;; ++i) {
                if (i >= fim) Falha("unterminated quoted field", i);
                if (texto[i] != QLatin1Char('"')) {
                    campo += texto[i];
                } else if (i + 1 < fim && texto[i + 1] == QLatin1Char('"')) {
                    campo += QLatin1Char('"');
                    ++i;
                } else {
                    // Stepping past the closing quote leaves any following character to the checks
                    // below, so text after it fails at the final Falha.
                    ++i;
                    break;
                }
            }
        } else {
            // Stopping at CR, not at LF, lets a CR without LF fall through to the final Falha.
            while (i < fim && texto[i] != QLatin1Char(';') && texto[i] != QLatin1Char('\r')) {
                if (texto[i] == QLatin1Char('"')) Falha("quote inside an unquoted field", i);
                if (texto[i] == QLatin1Char('\n')) Falha("line feed without carriage return", i);
                campo += texto[i++];
            }
        }
        registro << campo;
        campo.clear();
        if (i < fim && texto[i] == QLatin1Char(';')) {
            ++i;
            // A separator with nothing after it means the last record lacks its CR LF.
            if (i >= fim) Falha("separator at the end of the text", i);
            continue;
        }
        if (i + 1 < fim && texto[i] == QLatin1Char('\r') && texto[i + 1] == QLatin1Char('\n')) {
            registros.push_back(registro);
            registro.clear();
            i += 2;
            continue;
        }
        Falha("a field must end in a separator or CR LF", i);
    }
    return registros;
}

}  // namespace qarpa::teste
