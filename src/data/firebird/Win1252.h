#pragma once
// WIN1252 <-> QString at the database boundary, with a 256-entry table.
#include <QByteArray>
#include <QString>

namespace qarpa::fb {

QString deWin1252(const char* bytes, qsizetype tamanho);
// Characters WIN1252 cannot hold become '?', as Windows' own conversion does.
QByteArray paraWin1252(const QString& texto);

}  // namespace qarpa::fb
