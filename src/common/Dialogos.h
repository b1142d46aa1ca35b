#pragma once
// The one seam through which the module asks for a message box, a
// confirmation, a folder or a file name. The GUI shows real dialogs, tests record the
// texts and script the answers, the command line prints. Core code never
// sees a widget, only this interface.
#include <QString>
#include <optional>

namespace qarpa {

enum class Icone { Nenhum, Informacao, Aviso, Erro, Pergunta };

// Owner of a modal box: the application's active window, or no window.
enum class Dono { Aplicacao, Nenhum };

// A modal box with a single OK button. "\r" inside the text is a line break.
struct CaixaMensagem {
    QString titulo;
    QString texto;
    Icone icone = Icone::Informacao;
    Dono dono = Dono::Aplicacao;

    bool operator==(const CaixaMensagem&) const = default;
};

class Dialogos {
public:
    virtual ~Dialogos() = default;

    virtual void mensagem(const CaixaMensagem& caixa) = 0;
    // Yes/No question; true for Yes.
    virtual bool confirma(const QString& titulo, const QString& texto) = 0;
    // Folder choice; nothing when the user cancels.
    virtual std::optional<QString> escolhePasta(const QString& titulo, const QString& pastaInicial) = 0;
    // Name of a file to write, proposed as `sugerido`, among files of the
    // filter ("PDF (*.pdf)"); nothing when the user cancels. Where no one can
    // answer (the command line) nothing is chosen.
    virtual std::optional<QString> escolheArquivoGravacao(const QString& titulo, const QString& sugerido,
                                                           const QString& filtro) {
        (void)titulo, (void)sugerido, (void)filtro;
        return std::nullopt;
    }
};

}  // namespace qarpa
