#pragma once
// "Anexos do TCE - MT": the user picks one report, a month range of the
// exercise year and, for the map report, the consolidated body or one
// entity; "Imprimir" opens that report's window for the period. "Fechar"
// and Esc close it, with its MDI frame.
#include "reports/janelas/ServicosRelatorio.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace qarpa {

class TFrmAnexos : public QWidget {
    Q_OBJECT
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

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // The selected item of CheckAnexos, -1 when none.
    int selecionado() const;
    // Closes the window with its MDI frame.
    void fecha();
    QWidget* montaPeriodo();
    QWidget* montaEntidade();

    ServicosRelatorio servicos_;
    bool imprimindo_ = false;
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
