#pragma once
// One run of the court export: the checks before it, the data fixed for it,
// the record writers in their order, the file put in place with the
// accounting sequence stored, and the closing box.
#include "common/Dialogos.h"
#include "export/arquivo/ArquivoExportacao.h"
#include "export/registros/AndamentoExportacao.h"
#include "export/registros/ObservadorExportacao.h"

#include <QDate>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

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

// Points of a run that a test may stop the program at.
enum class PontoExecucao {
    SequenciaReservada,  // the accounting sequence is held and the previous number read
    ArquivoNoLugar       // the new file is in place, its number not committed yet
};

class ExportacaoEvarda {
public:
    ExportacaoEvarda(TDM& dm, ObservadorExportacao& observador);
    ~ExportacaoEvarda();

    // Runs the pre-checks and, when they pass, writes the file. Boxes go
    // through the data module's dialog seam. Failures of the pre-checks'
    // queries pass to the caller; failures while writing become the failure
    // box and Falhou. When the folder does not exist and the user picks
    // another one, parametros().pasta holds it afterwards.
    ResultadoExportacao executa(const ParametrosExportacao& parametros);
    // The final message of the last run (success, inconsistencies or failure).
    const QString& mensagemFinal() const { return mensagemFinal_; }

    // The parameters of the last run.
    const ParametrosExportacao& parametros() const { return parametros_; }

    // How long a run waits for another one that holds the accounting
    // sequence it continues before it is refused.
    std::chrono::seconds esperaSequencia{10};

    // Called as the run passes each point.
    std::function<void(PontoExecucao)> aoPassarPor;

private:
    void caixa(const QString& titulo, const QString& texto, Icone icone);
    void escreveArquivo(const QString& referencia, const QString& ano);
    void passaPor(PontoExecucao ponto);
    void reportaSubstituidos(const ArquivoExportacao& arquivo);
    ResultadoExportacao falhou(const QString& mensagem);

    TDM& dm_;
    ObservadorExportacao& observador_;
    ParametrosExportacao parametros_;
    // Status rows, memo and error marks of the current run.
    std::optional<AndamentoExportacao> andamento_;
    std::unique_ptr<ArquivoExportacao> arquivo_;

    // The check of the file, following its writing from its creation on.
    std::unique_ptr<VerificacaoSimultanea> verificacao_;
    QString mensagemFinal_;
    QString estadoArquivo_;  // what a failure left of the file, for its message
};

}  // namespace qarpa
