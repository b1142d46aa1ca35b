#pragma once
// What a run fixes once its pre-checks have passed and the period is known:
// the record writers read it and never change it.
#include <QDate>
#include <QString>

namespace qarpa {

struct DadosExportacao {
    QString Referencia;      // "401", "402", "403", "901" or "999"
    QString Ano;             // exercise year, CADCLI.MEXER
    QString Entidade;        // chosen entity as plain integer text, "0" for the consolidated file
    QString Inicio;          // first day of the period, dd.mm.yyyy
    QString Fim;             // last day of the period, dd.mm.yyyy
    QString Filtro;          // the entry filter
    bool retificadora = false;
    QString declaracao;      // "Código da Última Declaração" as typed
    QDate dataGeracao;       // the run date written in record 000
    bool design = false;     // appends the accounting sequence to every complement

    bool entidadeEscolhida() const { return Entidade != QLatin1String("0"); }
};

}  // namespace qarpa
