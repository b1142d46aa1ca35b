#pragma once
// A workbook read back by openpyxl, a reader that shares nothing with the
// writing library (le_xlsx.py), for the spreadsheet tests.
#include <QString>
#include <QStringList>
#include <vector>

namespace qarpa::teste {

struct CelulaLida {
    QString tipo;     // "s" text, "n" number, "d" date, "" blank
    QString valor;    // a number as the shortest text of its double, a date dd/mm/yyyy
    QString formato;  // the number format
    bool negrito = false;
};

struct PastaLida {
    QStringList folhas;
    QString congelado;  // the first cell below and right of the frozen panes
    QString filtro;     // the autofilter's range
    std::vector<double> larguras;
    std::vector<std::vector<CelulaLida>> linhas;

    // The values as the CSV holds them: a decimal comma in numbers.
    std::vector<QStringList> valores() const;
};

PastaLida LeXlsx(const QString& arquivo);

struct ResumoXlsx {
    long long linhas = 0;
    QString soma;  // the exact sum of the numbers of one column
    QStringList ultima;
};

ResumoXlsx ResumeXlsx(const QString& arquivo, int coluna);

}  // namespace qarpa::teste
