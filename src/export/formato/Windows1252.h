#pragma once
// UTF-16 text to Windows-1252 bytes, one byte per UTF-16 code unit, and what
// the code page leaves undefined.
#include <QByteArray>
#include <QList>
#include <QStringView>

namespace qarpa {

// Every code unit becomes exactly one byte, so a line counted in characters
// keeps its length in bytes. A unit that Windows-1252 cannot hold (including
// each half of a surrogate pair) becomes "?", and its index is appended to
// `substituidos`.
QByteArray ParaWindows1252(QStringView texto, QList<qsizetype>& substituidos);

// False for the five bytes that Windows-1252 leaves without a character.
bool DefinidoNoWindows1252(unsigned char byte);

}  // namespace qarpa
