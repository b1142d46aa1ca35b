#pragma once
// "Anexos do TCE - MT": the user picks one report, a month range of the
// exercise year and, for the map report, the consolidated body or one
// entity; "Imprimir" opens that report's window for the period. "Fechar"
// and Esc close it, with its MDI frame. Closed while a report runs (the
// program ending), it cancels the report and goes once the report has.
#include "reports/janelas/ServicosRelatorio.h"

#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;

namespace qarpa {

class JanelaRelatorio;

class TFrmAnexos : public QWidget {
    Q_OBJECT
    // What the main window asks of a child before it closes it.
    Q_PROPERTY(bool emExecucao READ emExecucao)
    Q_PROPERTY(bool fechamentoPendente READ fechamentoPendente)
public:
    explicit TFrmAnexos(ServicosRelatorio servicos, QWidget* parent = nullptr);

    // The exercise year, read when the user prints.
    QString AnoATU;

    // The entity choice that the map and transfers reports read: 0
    // consolidated, 1 one entity; and the entity number as typed.
    int RgEntidadeIndice() const;
    QString EdtEmpresaTexto() const;

    void CheckAnexosClick();
    void RgEntidadeClick();
    void LocEmpresaClick();
    void BtnImprimirClick();

    bool emExecucao() const { return imprimindo_; }
    bool fechamentoPendente() const { return fechaAoTerminar_; }
    // Cancels the report under way and closes the window once it ended.
    Q_INVOKABLE void cancelaEFecha();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // The selected item of CheckAnexos, -1 when none.
    int selecionado() const;
    // Closes the window with its MDI frame.
    void fecha();
    // A mark clicked selects its item, as a click on its text does.
    void marcaMudou(QListWidgetItem* item);
    QWidget* montaPeriodo();
    QWidget* montaEntidade();

    ServicosRelatorio servicos_;
    bool imprimindo_ = false;
    bool fechaAoTerminar_ = false;
    QPointer<JanelaRelatorio> relatorio_;
    QGroupBox* GroupMES;
    QComboBox* EdtMesDe;
    QComboBox* EdtMesAte;
    QGroupBox* RgEntidade;
    QButtonGroup* opcoesEntidade_;
    QLineEdit* EdtEmpresa;
    QToolButton* LocEmpresa;
    QLabel* NomeEmpresa;
    QListWidget* CheckAnexos;
    QPushButton* BtnImprimir;
};

}  // namespace qarpa
