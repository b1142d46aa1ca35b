#pragma once
// The toolkit's own file dialog, whole in Portuguese on any machine: the
// entry kinds come translated (CarregaTraducoesQt), and the dates, which the
// file model writes in the system's language, are written here in the
// Brazilian form. The desktop's native dialog would speak the desktop's
// language, so it is never used.
#include <QFileDialog>

namespace qarpa {

class DialogoArquivo : public QFileDialog {
    Q_OBJECT
public:
    DialogoArquivo(QWidget* dono, const QString& titulo);
};

}  // namespace qarpa
