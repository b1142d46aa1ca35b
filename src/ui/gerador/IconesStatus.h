#pragma once
// The four state images of the record types list, drawn once per window.
#include "export/ObservadorExportacao.h"

#include <QIcon>

namespace qarpa {

// Filling: a blue pencil dot; success: a green check; error: a red cross;
// empty: a grey ring.
QIcon DesenhaIconeStatus(ImagemStatus imagem);

}  // namespace qarpa
