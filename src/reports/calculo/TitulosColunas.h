#pragma once
// The column headings of the three reports as they are printed. The layouts
// draw them; the spreadsheet joins each column's levels into one title.
#include <QString>
#include <array>

namespace qarpa::relatorio {

// Annex 7: "PODER / ORGÃO" over the code and the name, then the processed
// and the not processed block of five amounts each, the first two of a
// block under "Inscritos".
struct TitulosRREO07 {
    QString poderOrgao;
    QString processados;
    QString naoProcessados;
    QString inscritos;
    static constexpr int Inscritas = 2;
    std::array<QString, 5> bloco;  // the lowest level of a block's columns
};
TitulosRREO07 TitulosColunasRREO07(const QString& y1);

// The map of laws and decrees: ÓRGÃO; AUTORIZAÇÃO over LEI and DECRETO,
// each over Nº and DATA; TIPO DE CRÉDITO over the first three amounts and
// FONTE DE RECURSOS over the other five.
struct TitulosMapa {
    QString orgao;
    QString autorizacao;
    QString lei;
    QString decreto;
    QString numero;
    QString data;
    QString tipoCredito;
    QString fonteRecursos;
    static constexpr int TiposCredito = 3;
    std::array<QString, 8> valores;
};
const TitulosMapa& TitulosColunasMapa();

// The transfers report: Mês; ÓRGÃO over ENTIDADE; the amounts are titled
// by their field names.
struct TitulosRepasses {
    QString mes;
    QString orgao;
    QString entidade;
};
const TitulosRepasses& TitulosColunasRepasses();

}  // namespace qarpa::relatorio
