// The desktop module: the data module as DM, the application-wide error
// handler and the MDI main window.
#include "app/AcoesPrograma.h"
#include "app/AplicacaoQarpa.h"
#include "app/TFrmPrincipalPA8.h"
#include "config/AmbienteConfig.h"
#include "data/BaseDados.h"
#include "errors/TfrmAppException.h"
#include "ui/DialogosQt.h"
#include "ui/gerador/TFrmGerador.h"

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
    ConfiguraAmbiente(aplicacao.arguments());

    qarpa::DialogosQt dialogos;
    qarpa::AcoesPrograma acoes;
    qarpa::TfrmAppException tratador(dialogos, acoes);
    aplicacao.Liga_AppException(&tratador);

    qarpa::TDM dm(dialogos, acoes);
    aplicacao.setApplicationDisplayName("QAR/PA (" + qarpa::TDM::VersaoExe() + ")");

    qarpa::TFrmPrincipalPA8 principal(dm, dialogos, acoes, QCoreApplication::applicationFilePath());
    // "design" among the arguments adds the control number to every history complement.
    const bool design = aplicacao.arguments().mid(1).contains(QLatin1String("design"));
    principal.defineFabricaGerador([&dm, &dialogos, &principal, design] {
        auto* gerador = new qarpa::TFrmGerador(dm, dialogos);
        gerador->defineDesign(design);
        QObject::connect(gerador, &qarpa::TFrmGerador::cadastroPedido, &principal,
                         &qarpa::TFrmPrincipalPA8::AbreCadastro);
        return gerador;
    });
    principal.showMaximized();
    return aplicacao.exec();
}
