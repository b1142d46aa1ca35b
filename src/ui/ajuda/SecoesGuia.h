#pragma once
// Where the user guide speaks of each window: the guide's files are built
// into the program (resources under qrc:/guia/), and every window with a
// section of its own is named here by its object name.
#include <QString>
#include <QUrl>
#include <span>

class QObject;

namespace qarpa {

// A guide file, optionally with "#section": "rotina.md#o-gerador-txt".
QUrl EnderecoGuia(const QString& relativo);

// The guide's table of contents.
QUrl SumarioGuia();

// The section of the nearest window, from the object up through its
// parents, that the guide has a section for; the table of contents when
// none has one. Dialogs such as pickers have their owner as parent, so they
// open their owner's section.
QUrl SecaoDaJanela(const QObject* origem);

// The anchor of a heading as GitHub makes it (lower case; letters, digits,
// "-" and "_" kept; blanks become "-"), so that the links of the guide work
// both on the repository's pages and inside the program.
QString AncoraDoTitulo(const QString& titulo);

struct SecaoGuia {
    const char* janela;    // object name
    const char* endereco;  // file#section
};

// Every window with a section of its own.
std::span<const SecaoGuia> SecoesGuia();

}  // namespace qarpa
