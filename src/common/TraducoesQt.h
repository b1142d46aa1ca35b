#pragma once
// Qt's own texts (the standard buttons "Sim"/"Não", the folder dialog) in
// Brazilian Portuguese whatever the system's language: the module speaks
// Portuguese only. Widget-free, so the command line can load it as well.
class QCoreApplication;

namespace qarpa {

// Installs Qt's Portuguese catalogue on the application, and the few texts
// it lacks. False when Qt's translations are not installed; the texts then
// stay in English.
bool CarregaTraducoesQt(QCoreApplication& aplicacao);

}  // namespace qarpa
