#pragma once
// One run of the court export: its parameters, its state while the record
// writers work, and the services they share (status rows, memo, cancel).
#include "common/Dialogos.h"
#include "export/ArquivoExportacao.h"
#include "export/ObservadorExportacao.h"

#include <QDate>
#include <QString>
#include <chrono>
#include <memory>

namespace qarpa {

class TDM;
class VerificacaoSimultanea;

struct ParametrosExportacao {
    QString itemReferencia;   // the chosen period item, e.g. "401 - 1º QUADRIMESTRE"; its first three characters are the code
    int entidade = 0;         // 0: the consolidated file
    bool entidadeInformada = true;  // false when the entity list offered nothing to choose
    QString pasta;            // destination folder
    bool retificadora = false;
    QString declaracao;       // "Código da Última Declaração" as typed
    QDate dataGeracao;        // the run date written in record 000 (today when null)
    bool design = false;      // appends the accounting sequence to every complement
};

enum class ResultadoExportacao {
    Sucesso,             // file written, no inconsistency
    ComInconsistencias,  // file written, the memo lists inconsistencies
    PreChecagemFalhou,   // nothing written
    Falhou               // the run failed or was cancelled; the earlier file is intact
};

class ExportacaoEvarda {
public:
    ExportacaoEvarda(TDM& dm, ObservadorExportacao& observador);
    ~ExportacaoEvarda();

    // Runs the pre-checks and, when they pass, writes the file. Boxes go
    // through the data module's dialog seam. Failures of the pre-checks'
    // queries pass to the caller; failures while writing become the failure
    // box and Falhou. When the folder does not exist and the user picks
    // another one, parametros.pasta holds it afterwards.
    ResultadoExportacao executa(const ParametrosExportacao& parametros);
    // The final message of the last run (success, inconsistencies or failure).
    const QString& mensagemFinal() const { return mensagemFinal_; }

    // ---- state shared by the record writers ----
    TDM& dm;
    ObservadorExportacao& observador;
    ParametrosExportacao parametros;
    QString Referencia;          // "401", "402", "403", "901" or "999"
    QString Ano;                 // exercise year, CADCLI.MEXER
    QString Entidade;            // chosen entity as plain integer text, "0" for the consolidated file
    QString Inicio;              // first day of the period, dd.mm.yyyy
    QString Fim;                 // last day of the period, dd.mm.yyyy
    QString Filtro;              // the entry filter
    bool Error = false;          // the current record type reported an inconsistency
    bool ErrorGeral = false;     // any record type did
    int Sequencia = 0;           // line sequence number of the file
    qint64 SequenciaContabil = 0;
    std::unique_ptr<ArquivoExportacao> Arquivo;
    // How long a run waits for another one that holds the accounting
    // sequence it continues before it is refused.
    std::chrono::seconds esperaSequencia{10};
    // The record types bar: four parts, one more each time a status row closes.
    static constexpr int TotalTipos = 4;
    int tiposFeitos = 0;

    bool entidadeEscolhida() const { return Entidade != QLatin1String("0"); }
    // A status row starts (unless a cancel was requested) / ends with its count.
    void CRIAR_ARQ(const QString& legenda);
    void Fecha_arq(int registros);
    // An inconsistency: a memo line, and the record type and the run marked in error.
    void inconsistencia(const QString& texto);
    // Ends the run with the silent abort when the user asked to cancel.
    void verificaCancelamento();

private:
    void iniciaEstado(const ParametrosExportacao& novos);
    void caixa(const QString& titulo, const QString& texto, Icone icone);
    void escreveArquivo();
    void reportaSubstituidos();
    ResultadoExportacao falhou(const QString& mensagem);

    // The check of the file, following its writing from its creation on.
    std::unique_ptr<VerificacaoSimultanea> verificacao_;
    QString mensagemFinal_;
    QString estadoArquivo_;  // what a failure left of the file, for its message
    bool temLinhaStatus_ = false;  // a status row exists that a failure marks
};

// The record writers, in the order the run calls them.
void Registro_000(ExportacaoEvarda& run);
void Registro_010(ExportacaoEvarda& run);
void Registro_020(ExportacaoEvarda& run);
void Registro_100(ExportacaoEvarda& run);
void Registro_999(ExportacaoEvarda& run);

}  // namespace qarpa
