#pragma once
// Stateless text, number and date helpers shared by the whole module.
#include <QDate>
#include <QString>

namespace qarpa {

// Fixed-width rendering of one export field. Kinds: "D" date, "V" money,
// "S" free text (without its control characters), "I" digits
// (case-insensitive). Widths count characters.
// Throws ErroConversao for a non-date under "D" or a non-number under "V",
// std::invalid_argument for any other kind.
QString FormataCampo(const QString& tipo, const QString& valor, int tamanho);

// Reads a short-format date, "d/m/yyyy" with one- or two-digit day and month
// and a real calendar day. Throws ErroConversao ("'<texto>' is not a valid date").
QDate ConverteData(const QString& texto);

QString TiraEnter(const QString& texto);
// The text without control characters (below U+0020, and DEL), which have no
// place in a fixed-width text field: a TAB becomes a blank, so that the words
// it kept apart stay apart; every other one, CR and LF among them, goes.
QString SemCaracteresDeControle(const QString& texto);
bool TemCaractereDeControle(QStringView texto);
// The text without its trailing blanks, as the engine compares CHAR and VARCHAR.
QString SemBrancosFinais(const QString& texto);
QString SoNumero(const QString& texto);

// "31", "30", "29" or "28"; empty for a month outside 1 to 12. Throws
// ErroConversao when the year is not an integer.
QString UltimoDia(const QString& mes, const QString& ano);

// Throws std::out_of_range for a month outside 1 to 12.
int DiasMes(int mes, int ano);

// "Jan" to "Dez" for "1" to "12". Throws ErroConversao for a non-integer
// and std::out_of_range for another number.
QString NomeMes(const QString& mes);

QString ZeroEsquerda(const QString& texto, int tamanho);
bool EhNumero(const QString& caractere);
QString Replica(int quantidade, QChar caractere);
QString Direita(const QString& texto, int quantidade);

}  // namespace qarpa
