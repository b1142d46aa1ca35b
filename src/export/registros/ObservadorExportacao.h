#pragma once
// What the export run tells whoever watches it: the generator window, the
// command line or a test. Every call comes from the thread running the export.
#include <QString>

namespace qarpa {

// The image of a status row of the record types list.
enum class ImagemStatus { Preenchendo, Sucesso, Erro, Vazio };

class ObservadorExportacao {
public:
    virtual ~ObservadorExportacao() = default;

    // One line of the inconsistencies memo (an empty text is an empty line).
    virtual void linhaMemo(const QString& texto) = 0;
    // A record type starts: a new status row with the filling image.
    virtual void statusAberto(const QString& legenda) = 0;
    // The current status row ends with its count, date (dd/mm/yyyy) and image.
    virtual void statusFechado(int registros, const QString& data, ImagemStatus imagem) = 0;
    // The current status row failed: it gets the error image.
    virtual void statusFalhou() = 0;
    // The two bars: record types done of their total, lines of the current type.
    virtual void progressoTipos(int feitos, int total) = 0;
    virtual void progressoLinhas(int feitas, int total) = 0;
    // Polled often during the run (also a chance to keep a window responsive);
    // true once the user asked to cancel.
    virtual bool cancelamentoPedido() = 0;
    // The run has ended (also at a pre-check or in failure); its closing box
    // follows.
    virtual void execucaoTerminada() {}
};

}  // namespace qarpa
