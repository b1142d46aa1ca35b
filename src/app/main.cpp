// The desktop module: the data module as DM, the application-wide error
// handler and the MDI main window.
#include "app/AcoesPrograma.h"
#include "app/AplicacaoQarpa.h"
#include "app/FabricaGerador.h"
#include "app/SinaisEncerramento.h"
#include "app/TFrmPrincipalPA8.h"
#include "common/TraducoesQt.h"
#include "config/AmbienteConfig.h"
#include "data/BaseDados.h"
#include "data/ConsultasErroBanco.h"
#include "errors/TfrmAppException.h"
#include "ui/AparenciaAplicacao.h"
#include "ui/ajuda/AjudaF1.h"
#include "ui/DialogosQt.h"
#include "reports/janelas/TFrmAnexos.h"

namespace {

// "--config <folder>" puts MORV.INI in that folder instead of the program's.
void ConfiguraAmbiente(const QStringList& argumentos) {
    qarpa::AmbienteConfig ambiente = qarpa::AmbienteConfigPadrao();
    const qsizetype i = argumentos.indexOf(QStringLiteral("--config"));
    if (i >= 0 && i + 1 < argumentos.size()) ambiente.pastaForcada = argumentos[i + 1];
    qarpa::DefineAmbienteConfig(ambiente);
}

}  // namespace

int main(int argc, char** argv) {
    qarpa::AplicacaoQarpa aplicacao(argc, argv);
    qarpa::CarregaTraducoesQt(aplicacao);
    qarpa::AplicaAparencia(aplicacao);
    qarpa::AjudaF1 ajuda;
    aplicacao.installEventFilter(&ajuda);
    ConfiguraAmbiente(aplicacao.arguments());

    qarpa::DialogosQt dialogos;
    qarpa::AcoesPrograma acoes;
    qarpa::TfrmAppException tratador(dialogos, acoes);
    aplicacao.Liga_AppException(&tratador);

    qarpa::TDM dm(dialogos, acoes);
    // The application title. Not the display name: the toolkit would append
    // that to every window and box caption.
    aplicacao.setApplicationName("QAR/PA (" + qarpa::TDM::VersaoExe() + ")");
    // Desktop shells find the icon and name of share/applications/qarpa.desktop.
    aplicacao.setDesktopFileName(QStringLiteral("qarpa"));

    qarpa::TFrmPrincipalPA8 principal(dm, dialogos, acoes, QCoreApplication::applicationFilePath());
    // "design" among the arguments adds the control number to every history complement.
    const bool design = aplicacao.arguments().mid(1).contains(QLatin1String("design"));
    principal.defineFabricaGerador(qarpa::FabricaGerador(dm, dialogos, principal, design));
    qarpa::ConsultasErroBanco consultas;
    principal.defineFabricaAnexos([&dm, &dialogos, &acoes, &consultas] {
        return new qarpa::TFrmAnexos({dm, dialogos, acoes, consultas});
    });
    dialogos.defineJanelaPrincipal(&principal);
    qarpa::SinaisEncerramento sinais([&dialogos, &principal] {
        dialogos.silencia();
        principal.Encerra();
    });
    QObject::connect(&principal, &qarpa::TFrmPrincipalPA8::moduloConectado, &sinais,
                     &qarpa::SinaisEncerramento::instala);
    principal.showMaximized();
    sinais.instala();  // also when the start-up failed
    return aplicacao.exec();
}
