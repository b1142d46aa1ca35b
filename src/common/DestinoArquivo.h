#pragma once
// Where a program writes a file of its own (a report, an export file): a
// new name or an existing regular file, nothing else. Writing "over" a
// device, a named pipe or a socket would replace that node with a regular
// file (a report saved as /dev/null by root would replace the system's).
#include <QString>

namespace qarpa {

// Throws ErroArquivo, naming `arquivo`, when it exists and is not a regular
// file: a folder, a device, a FIFO or a socket, also at the end of symbolic
// links. A symbolic link to a regular file, or to nothing yet, passes.
void ExigeDestinoArquivoComum(const QString& arquivo);

}  // namespace qarpa
