#pragma once
// Import of the suite's standard history codes (11000 up) from
// "QARPA_HISTO.XML" in the TABDEF folder into DESHIS, under the wait window.
#include "common/Dialogos.h"
#include "data/BaseDados.h"

#include <QStringList>
#include <functional>

namespace qarpa {

// Does nothing when DESHIS already holds code 11000. Otherwise replaces the
// codes from 11000 up with the file's rows in one transaction, committed only
// when the whole file was loaded; the rows the database refuses are left out
// and their codes reported in one box. The wait window shows how far the
// file is read and offers a cancel, which leaves DESHIS as it was and is
// reported (a cancel through a termination signal finds the boxes silenced).
// A missing file is reported and start-up goes on.
void ImportaHistorico(TDM& dm, Dialogos& dialogos);

// What follows the import: how far the file was read (bytes read of its
// size), polled often; and whether to stop.
struct AcompanhamentoImportacao {
    std::function<void(qint64 lidos, qint64 tamanho)> progresso;
    std::function<bool()> cancelado;
};

struct ResultadoImportacao {
    bool cancelada = false;   // nothing changed
    qint64 importados = 0;
    QStringList recusados;    // the codes the database refused
};

// The import of the file itself, without windows: the codes from 11000 up
// are deleted and the file's rows inserted through one prepared statement,
// in one transaction committed at the end. A cancel, a file that breaks off
// or any other failure rolls it back at once (the error goes on to the caller).
ResultadoImportacao ImportaArquivoHistorico(TDM& dm, const QString& arquivo, const AcompanhamentoImportacao& acompanha);

}  // namespace qarpa
