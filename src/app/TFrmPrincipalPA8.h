#pragma once
// The MDI main window: banner with the close button, the button menu, the
// MDI area and the status bar; runs the start-up gates when first shown and
// refreshes the status bar whenever it becomes the active window.
#include "common/Dialogos.h"
#include "data/BaseDados.h"
#include "errors/AcoesAplicacao.h"
#include "errors/TfrmAppException.h"
#include "export/execucao/CadastroDaChecagem.h"

#include <QMainWindow>
#include <functional>

class QLabel;
class QMdiArea;
class QToolBox;
class QToolButton;

namespace qarpa {

// Creates a window that opens as a maximised MDI child.
using FabricaJanela = std::function<QWidget*()>;

class TFrmPrincipalPA8 : public QMainWindow {
    Q_OBJECT
public:
    // arquivoPrograma: the program file whose modification date the caption
    // shows; no caption when it does not exist.
    TFrmPrincipalPA8(TDM& dm, Dialogos& dialogos, AcoesAplicacao& acoes, const QString& arquivoPrograma,
                     QWidget* parent = nullptr);

    // Enables btngerar; without a factory it stays disabled.
    void defineFabricaGerador(FabricaJanela fabrica);
    // Enables btnAnexos; each click opens a new annex window beside the open children.
    void defineFabricaAnexos(FabricaJanela fabrica);

    QMdiArea* areaMdi() const { return areaMdi_; }
    // Adds a window as a maximised MDI child.
    void AbreFilho(QWidget* janela);

    // Start-up: connection gate, script gate, history import. False when the
    // application is being terminated.
    bool IniciaModulo();
    void AtualizaBarraStatus();

    // Closes the current child, or asks whether to quit when none is left.
    void SpeedButton1Click();
    void btngerarClick();
    void btnAnexosClick();
    // The municipality window, modal.
    void btnmunClick();
    // The entity register, modal, once the municipality code is informed;
    // otherwise the municipality window.
    void btnentidadeClick();
    void btncargoClick();
    void btnreceitaClick();
    void BtnLicitClick();
    // Opens the register that puts right a pre-check of the generator,
    // preset on the entity and period the check names where it can.
    void AbreCadastro(const qarpa::LigacaoCadastro& ligacao);

    // A termination signal: cancels a running export without questions and
    // closes the window once it has ended.
    void Encerra();

signals:
    // The host database was attached at start: the client library is loaded.
    void moduloConectado();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    QWidget* montaBanner();
    QWidget* montaMenu();
    void montaBarraStatus();
    QLabel* painelStatus(const QString& nome, int largura);
    QToolButton* botaoMenu(QWidget* grupo, const QString& nome, const QString& caption);
    // btnentidadeClick, with the grid on that entity when one is given.
    void abreEntidades(std::optional<int> entidade);

    TDM& dm_;
    Dialogos& dialogos_;
    AcoesAplicacao& acoes_;
    TfrmAppException tratador_;
    FabricaJanela fabricaGerador_;
    FabricaJanela fabricaAnexos_;
    QMdiArea* areaMdi_ = nullptr;
    bool iniciado_ = false;
    bool pronto_ = false;
};

}  // namespace qarpa
