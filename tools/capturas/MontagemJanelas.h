#pragma once
// The desktop module put together as main() does it (data module, error
// handler, main window with the generator button), except that boxes and
// folder requests go to a scripted seam: boxes are recorded and closed at
// once, folders come from the script. The programs here drive the windows
// by object name.
#include "app/AcoesPrograma.h"
#include "app/AplicacaoQarpa.h"
#include "app/TFrmPrincipalPA8.h"
#include "data/BaseDados.h"
#include "data/ConsultasErroBanco.h"
#include "errors/TfrmAppException.h"
#include "ui/DialogosRoteirizados.h"
#include "ui/gerador/TFrmGerador.h"

#include <QAbstractButton>
#include <memory>

namespace qarpa::capturas {

class MontagemJanelas {
public:
    // pastaConfig: the folder holding MORV.INI (a demo made by gera-demo).
    MontagemJanelas(AplicacaoQarpa& aplicacao, const QString& pastaConfig, teste::DialogosRoteirizados& dialogos);
    ~MontagemJanelas();

    // Shows the main window at the given size and waits for its start-up.
    TFrmPrincipalPA8& inicia(const QSize& tamanho);
    // Clicks btngerar and returns the generator that opened.
    TFrmGerador& abreGerador();
    // Clicks btnAnexos and returns the annex window that opened.
    QWidget& abreAnexos();

    TFrmPrincipalPA8& principal() { return *principal_; }

private:
    teste::DialogosRoteirizados& dialogos_;
    AcoesPrograma acoes_;
    ConsultasErroBanco consultas_;
    std::unique_ptr<TfrmAppException> tratador_;
    std::unique_ptr<TDM> dm_;
    std::unique_ptr<TFrmPrincipalPA8> principal_;
};

// The named child of a window; ends the program when it is missing, since
// every later step would then drive the wrong widget.
template <typename T>
T& Componente(QWidget& janela, const char* nome) {
    T* achado = janela.findChild<T*>(QString::fromLatin1(nome));
    if (!achado) qFatal("no component %s in %s", nome, qPrintable(janela.objectName()));
    return *achado;
}

// Clicks a named button as the mouse would; returns when the click's work is done.
void Clica(QWidget& janela, const char* nome);

}  // namespace qarpa::capturas
