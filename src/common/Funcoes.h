#pragma once
// Stateless text, number and date helpers shared by the whole module.
#include <QString>

namespace qarpa {

// Fixed-width rendering of one export field. Kinds: "D" date, "V" money,
// "S" free text, "I" digits (case-insensitive). Throws ErroConversao for a
// non-date under "D" or a non-number under "V".
QString FormataCampo(const QString& tipo, const QString& valor, int tamanho);

QString TiraEnter(const QString& texto);
QString SoNumero(const QString& texto);
QString UltimoDia(const QString& mes, const QString& ano);
int DiasMes(int mes, int ano);
QString NomeMes(const QString& mes);
QString ZeroEsquerda(const QString& texto, int tamanho);
bool EhNumero(const QString& caractere);
QString Replica(int quantidade, QChar caractere);
QString Direita(const QString& texto, int quantidade);

}  // namespace qarpa
