#pragma once
// The generator windows of the desktop module: a pre-check line asks the main
// window for the register that puts it right.
#include "app/TFrmPrincipalPA8.h"

namespace qarpa {

// design: the command line's "design" switch (TFrmGerador::defineDesign).
FabricaJanela FabricaGerador(TDM& dm, Dialogos& dialogos, TFrmPrincipalPA8& principal, bool design = false);

}  // namespace qarpa
