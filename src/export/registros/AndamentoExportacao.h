#pragma once
// How far a run has come, as its watcher sees it: one status row per record
// type, the inconsistencies memo and the error marks it drives, the two bars
// and the cancel request.
#include "export/registros/ObservadorExportacao.h"

#include <QString>

namespace qarpa {

class AndamentoExportacao {
public:
    // The record types bar: four parts, one more each time a status row closes.
    static constexpr int TotalTipos = 4;

    explicit AndamentoExportacao(ObservadorExportacao& observador) : observador_(observador) {}

    // A status row starts (unless a cancel was requested) / ends with its count.
    void CRIAR_ARQ(const QString& legenda);
    void Fecha_arq(int registros);
    // An inconsistency: a memo line, and the record type and the run marked in error.
    void inconsistencia(const QString& texto);
    // Ends the run with the silent abort when the user asked to cancel.
    void verificaCancelamento();
    bool cancelamentoPedido() { return observador_.cancelamentoPedido(); }
    // The lines bar of the current record type.
    void progressoLinhas(int feitas, int total) { observador_.progressoLinhas(feitas, total); }

    // Any record type reported an inconsistency.
    bool houveInconsistencia() const { return ErrorGeral; }
    // A status row was opened, which a failure marks.
    bool temLinhaStatus() const { return temLinhaStatus_; }

private:
    ObservadorExportacao& observador_;
    bool Error = false;       // the current record type reported an inconsistency
    bool ErrorGeral = false;  // any record type did
    int tiposFeitos_ = 0;
    bool temLinhaStatus_ = false;
};

}  // namespace qarpa
