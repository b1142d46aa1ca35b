#pragma once
// The register windows inside the desktop module's setting: the fixture
// databases and the data module, the application handler on the recorded
// boxes (errors queued by a grid reach it), and the modal windows scripted.
#include "app/AplicacaoQarpa.h"
#include "app/ModuloTeste.h"
#include "errors/TfrmAppException.h"
#include "ui/ModaisRoteirizados.h"

namespace qarpa::teste {

struct CadastroTeste {
    ModuloTeste modulo;
    ModaisRoteirizados modais;
    TfrmAppException tratador{modulo.dialogos, modulo.acoes};

    CadastroTeste() { static_cast<AplicacaoQarpa*>(qApp)->Liga_AppException(&tratador); }
    ~CadastroTeste() { static_cast<AplicacaoQarpa*>(qApp)->Liga_AppException(nullptr); }

    bool transacaoAberta() const { return modulo.dm->Transacao && modulo.dm->Transacao->ativa(); }
};

}  // namespace qarpa::teste
