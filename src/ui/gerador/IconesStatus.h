#pragma once
// The four state images of the record types list, drawn once per window.
#include "export/registros/ObservadorExportacao.h"

#include <QIcon>

namespace qarpa {

// A sheet of paper with a folded corner and a coloured mark, so that no
// image reads as a radio button or a check box: filling, a blue pencil
// stroke on a sheet being written; success, a green check; error, a red
// cross; empty, a grey blank sheet with a dash.
QIcon DesenhaIconeStatus(ImagemStatus imagem);

}  // namespace qarpa
