/*
 * Returns a closure that builds a fresh generator window on each call.
 */
#include "app/FabricaGerador.h"

#include "ui/gerador/TFrmGerador.h"

namespace qarpa {

FabricaJanela FabricaGerador(TDM& dm, Dialogos& dialogos, TFrmPrincipalPA8& principal, bool design) {
    // The references are captured, so dm, dialogos and principal must outlive the factory.
    return [&dm, &dialogos, &principal, design] {
        auto* gerador = new TFrmGerador(dm, dialogos);
        gerador->defineDesign(design);
        QObject::connect(gerador, &TFrmGerador::cadastroPedido, &principal, &TFrmPrincipalPA8::AbreCadastro);
        return gerador;
    };
}

}  // namespace qarpa
