#pragma once
// A workbook of one sheet read back as written: the sheet's XML holds the
// rows and cells that were written, and its end.
#include <QString>

#include <cstddef>

namespace qarpa::relatorio {

struct ConteudoFolha {
    size_t linhas = 0;   // rows that hold a cell (a blank row is not stored)
    size_t celulas = 0;  // cells with a value
};

// Throws ErroArquivo naming `arquivo` (the name the user gave) when the
// workbook at `caminho` is unreadable or holds anything else.
void ConfereFolhaXlsx(const QString& caminho, const QString& arquivo, const ConteudoFolha& esperado);

}  // namespace qarpa::relatorio
