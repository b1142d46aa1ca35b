/*
 * Builds the desktop module in a set order: forced config folder, error handler, data module,
 * translations and look, then the main window with factories for the generator and annex windows.
 * inicia shows the main window and ends the program if the database did not connect. Each abre
 * method clicks a main-window button and takes the window that became the active MDI child. The
 * destructor tears down the main window and data module and restores the default config
 * environment.
 */
#include "MontagemJanelas.h"

#include "common/TraducoesQt.h"
#include "config/AmbienteConfig.h"
#include "reports/janelas/TFrmAnexos.h"
#include "ui/AparenciaAplicacao.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace qarpa::capturas {

MontagemJanelas::MontagemJanelas(AplicacaoQarpa& aplicacao, const QString& pastaConfig,
                                 teste::DialogosRoteirizados& dialogos)
    : dialogos_(dialogos) {
    AmbienteConfig ambiente = AmbienteConfigPadrao();
    ambiente.pastaForcada = pastaConfig;
    DefineAmbienteConfig(ambiente);

    tratador_ = std::make_unique<TfrmAppException>(dialogos_, acoes_);
    aplicacao.Liga_AppException(tratador_.get());
    dm_ = std::make_unique<TDM>(dialogos_, acoes_);
    aplicacao.setApplicationName("QAR/PA (" + TDM::VersaoExe() + ")");
    CarregaTraducoesQt(aplicacao);
    AplicaAparencia(aplicacao);

    principal_ = std::make_unique<TFrmPrincipalPA8>(*dm_, dialogos_, acoes_, QCoreApplication::applicationFilePath());
    // The factories capture this, so the windows they build use this object's members and must not
    // outlive it.
    principal_->defineFabricaGerador([this] { return new TFrmGerador(*dm_, dialogos_); });
    principal_->defineFabricaAnexos([this] { return new TFrmAnexos({*dm_, dialogos_, acoes_, consultas_}); });
}

MontagemJanelas::~MontagemJanelas() {
    // The main window was built from *dm_, so it is destroyed first.
    principal_.reset();
    dm_.reset();
    DefineAmbienteConfig(AmbienteConfigPadrao());
}

TFrmPrincipalPA8& MontagemJanelas::inicia(const QSize& tamanho) {
    principal_->resize(tamanho);
    principal_->show();
    if (!QTest::qWaitForWindowExposed(principal_.get())) qFatal("the main window was never shown");
    if (!dm_->Conexao.Connected()) {
        // The boxes recorded so far are printed before ending, to show what the module reported.
        for (const CaixaMensagem& caixa : dialogos_.caixas) qWarning("%s", qPrintable(caixa.texto));
        qFatal("the module did not start on this database");
    }
    QTest::qWait(200);  // layouts and the status bar settle
    return *principal_;
}

TFrmGerador& MontagemJanelas::abreGerador() {
    Clica(*principal_, "btngerar");
    // The new window is taken as the active MDI child right after the click; if any other window
    // is active instead, the cast fails and the program ends.
    QMdiSubWindow* filho = principal_->areaMdi()->activeSubWindow();
    auto* gerador = filho ? qobject_cast<TFrmGerador*>(filho->widget()) : nullptr;
    if (!gerador) qFatal("btngerar opened no generator window");
    QTest::qWait(100);
    return *gerador;
}

QWidget& MontagemJanelas::abreAnexos() {
    Clica(*principal_, "btnAnexos");
    QMdiSubWindow* filho = principal_->areaMdi()->activeSubWindow();
    auto* anexos = filho ? qobject_cast<TFrmAnexos*>(filho->widget()) : nullptr;
    if (!anexos) qFatal("btnAnexos opened no annex window");
    QTest::qWait(100);
    return *anexos;
}

void Clica(QWidget& janela, const char* nome) {
    // Componente ends the program if no button has that name.
    QTest::mouseClick(&Componente<QAbstractButton>(janela, nome), Qt::LeftButton);
}

}  // namespace qarpa::capturas
