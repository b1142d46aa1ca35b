#pragma once
// The generator window "Gerador de Arquivos (eVarda)": the choices of a run,
// the status list of the record types, the inconsistencies memo and the two
// bars. It watches the export run it starts and keeps itself responsive
// while the run works on the user-interface thread.
#include "common/Dialogos.h"
#include "export/execucao/CadastroDaChecagem.h"
#include "export/registros/ObservadorExportacao.h"

#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qarpa {

class TDM;

class TFrmGerador : public QWidget, public ObservadorExportacao {
    Q_OBJECT
    // Read by the main window, which knows its children only as widgets.
    Q_PROPERTY(bool emExecucao READ emExecucao)
    Q_PROPERTY(bool fechamentoPendente READ fechamentoPendente)
public:
    TFrmGerador(TDM& dm, Dialogos& dialogos, QWidget* parent = nullptr);

    // The command line's "design" switch: the run appends the accounting
    // sequence to every history complement.
    void defineDesign(bool design) { design_ = design; }

    void FormShow();
    void sbClick();
    void BtnConfirmaClick();
    void BtnFecharClick();
    // "Pré-checar o ano": the pre-checks of every period listed in the memo,
    // nothing written; each line opens its register as a run's do.
    void BtnPrechecarClick();

    bool emExecucao() const { return executando_; }
    // A close was accepted during a run: the window closes once the run ends.
    bool fechamentoPendente() const { return fechaAoTerminar_; }
    // Requests the cancel of a running export and closes the window once the
    // run has ended through its cancel path; closes at once when idle.
    Q_INVOKABLE void cancelaEFecha();

    const QIcon& iconeStatus(ImagemStatus imagem) const { return icones_[static_cast<size_t>(imagem)]; }

    // The register that puts right the pre-check message on that memo line
    // (any line of the message), if any.
    std::optional<LigacaoCadastro> cadastroDaLinha(int linha) const;
    // Asks for that register (a double click on the line does the same);
    // once it has closed, the focus is on "&Gerar TXT" for the next run.
    void AbreCadastroDaLinha(int linha);

    // ObservadorExportacao
    void linhaMemo(const QString& texto) override;
    void statusAberto(const QString& legenda) override;
    void statusFechado(int registros, const QString& data, ImagemStatus imagem) override;
    void statusFalhou() override;
    void progressoTipos(int feitos, int total) override;
    void progressoLinhas(int feitas, int total) override;
    bool cancelamentoPedido() override;
    void execucaoTerminada() override;

signals:
    // Opens the register modally; returns once it has closed.
    void cadastroPedido(const qarpa::LigacaoCadastro& ligacao);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void montaTela();
    QWidget* montaEscolhas();
    QWidget* montaLegenda();
    void passaAExecutar();
    void voltaAoRepouso();
    // Lets pending window messages run, at most every few tens of milliseconds.
    void atendeEventos();
    void atendeEventosAgora();
    void fecha();
    void menuMemo(const QPoint& posicao);

    TDM& dm_;
    Dialogos& dialogos_;
    std::array<QIcon, 4> icones_;
    bool design_ = false;
    bool mostrada_ = false;
    bool executando_ = false;
    bool cursorEspera_ = false;
    bool Para = false;
    bool fechaAoTerminar_ = false;
    QElapsedTimer ultimaAtencao_;
    QTreeWidgetItem* linhaAtual_ = nullptr;  // the last row added
    // The registers of the memo lines of the year's pre-checks, by line.
    QHash<int, LigacaoCadastro> cadastrosDoAno_;
    bool linhaAberta_ = false;

    QComboBox* CbMes;
    QCheckBox* ckretifica;
    QComboBox* cbent;
    QLineEdit* EdDeclara;
    QLineEdit* edtLocal;
    QToolButton* SB;
    QTreeWidget* lstArqs;
    QPlainTextEdit* Memoerro;
    QProgressBar* p1;
    QProgressBar* p2;
    QPushButton* btnconfirma;
    QPushButton* btnprechecar;
    QPushButton* btnfechar;
};

}  // namespace qarpa
