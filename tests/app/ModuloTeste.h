#pragma once
// The desktop module on a fresh pair of fixture databases: the data module,
// recorded boxes and actions, and the main window, created on demand so a
// test can change the databases or the files first.
#include "app/TFrmPrincipalPA8.h"
#include "fixtures/BancosTeste.h"
#include "ui/DialogosRoteirizados.h"

#include <QTemporaryDir>
#include <memory>

namespace qarpa::teste {

class ModuloTeste {
public:
    explicit ModuloTeste(int ano = 2016);
    ~ModuloTeste();

    // A main window over the module's data module; the program file decides the caption.
    TFrmPrincipalPA8& janela(const QString& arquivoPrograma = QString());
    // Shows the main window, which runs the start-up.
    TFrmPrincipalPA8& inicia();
    // Closes the window and the connection, as a new start of the program would find them.
    void encerra();

    // The first column of the first row of a query through CdsAux.
    QString consulta(const QString& sql);

    QTemporaryDir raiz;
    BancosTeste bancos;
    DialogosRoteirizados dialogos;
    AcoesGravadas acoes;
    std::unique_ptr<TDM> dm;

private:
    std::unique_ptr<TFrmPrincipalPA8> janela_;
};

// Clicks the button of that object name inside the window.
void Clica(QWidget& janela, const char* nome);

}  // namespace qarpa::teste
