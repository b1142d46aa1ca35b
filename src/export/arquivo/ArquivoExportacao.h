#pragma once
// The export file being written: Windows-1252 lines of 1200 characters, each
// ended by CR LF. It is written under a temporary name in the destination
// folder, so that a file of the final name stays intact until the run ends.
// Lines gather in memory and reach the file a block at a time.
#include "common/GravacaoArquivo.h"
#include "export/arquivo/ResumoConteudo.h"
#include "export/formato/LayoutRegistro.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace qarpa {

// A character that Windows-1252 cannot hold, written as "?".
struct CaractereSubstituido {
    int linha;    // line of the file, from 1
    int coluna;   // position in the line, from 1
    QChar caractere;
};

class ArquivoExportacao {
public:
    // Creates the temporary file beside the final one; raises ErroArquivo
    // when it cannot.
    explicit ArquivoExportacao(const QString& caminhoFinal);
    // Keeps the partial output as abandona() does unless conclui() ran.
    ~ArquivoExportacao();
    ArquivoExportacao(const ArquivoExportacao&) = delete;
    ArquivoExportacao& operator=(const ArquivoExportacao&) = delete;

    // Renders the record with the next line sequence number and writes it.
    void escreveRegistro(const LayoutRegistro& layout, const ValoresRegistro& valores);
    // Writes one line; raises ErroLayout unless it has 1200 characters and
    // ends with "*", ErroArquivo when the write fails.
    void escreveLinha(const QString& linha);
    // The same for a line already in Windows-1252; `substituidos` are its
    // characters written as "?", their line number filled in here.
    void escreveLinha(QByteArrayView linha, QList<CaractereSubstituido> substituidos);

    // Called with the file's size each time a block has reached it (not
    // when the file is abandoned), so that a reader may follow the writing.
    void aoGravar(std::function<void(qint64)> gravados) { aoGravar_ = std::move(gravados); }

    int linhas() const { return linhas_; }
    // Size and fingerprint of the bytes that have reached the file.
    qint64 tamanho() const { return gravacao_.gravados(); }
    quint64 resumo() const { return resumo_.valor(); }
    const QList<CaractereSubstituido>& substituidos() const { return substituidos_; }
    QString caminhoTemporario() const { return gravacao_.caminhoTemporario(); }

    // Syncs the file, renames it over the final name and syncs the folder
    // in one step.
    void conclui();
    // The same in steps, for a file that must change together with the
    // database: poeNoLugar() syncs the new file and puts it in place, keeping
    // the earlier one (if any) aside as "<final name>.anterior";
    // sincronizaPasta() makes the change of name last; then either
    // confirma() drops the earlier one, or desfaz() puts it back and keeps
    // the new output as "<final name>.incompleto". desfaz() never raises and
    // returns the state it left, as a sentence for the failure message.
    // fecha() writes the last lines and syncs the file (poeNoLugar() does
    // it when it was not done), so that tamanho() and resumo() are final.
    void fecha();
    void poeNoLugar();
    void sincronizaPasta();
    void confirma();
    QString desfaz();
    // Closes the file and keeps it as `nomeIncompleto` (by default
    // "<final name>.incompleto", replacing an older one). Never raises: it
    // runs inside failure handlers. Returns where the partial output stays.
    QString abandona(const QString& nomeIncompleto = QString());

private:
    // Writes the gathered lines; raises ErroArquivo when the write fails.
    void descarrega();

    QString caminhoFinal_;
    QString caminhoAnterior_;  // the earlier file kept aside, while one is
    GravacaoArquivo gravacao_;
    QByteArray bloco_;   // lines not yet in the file
    ResumoConteudo resumo_;
    std::function<void(qint64)> aoGravar_;
    int linhas_ = 0;
    bool fechado_ = false;
    bool finalizado_ = false;
    QList<CaractereSubstituido> substituidos_;
};

}  // namespace qarpa
