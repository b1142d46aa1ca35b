#pragma once
// The terms window "Relacionamento Unid. Gestora x Ordenadores e
// Contadores": assigns the chosen person to an entity for a reference period
// between two dates; every add, remove or replication is its own transaction.
#include "data/DatasetCliente.h"
#include "ui/JanelaModal.h"

#include <optional>

class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace qarpa {

class EditData;
class GradeDados;
class GrupoOpcoes;
class TDM;
struct PeriodoTermo;
struct Termo;

class TFrmRelaciona : public JanelaModal {
    Q_OBJECT
public:
    explicit TFrmRelaciona(TDM& dm, QWidget* parent = nullptr);
    ~TFrmRelaciona() override;

    DatasetCliente CdsCargo;
    DatasetCliente CdsGrava;

    void FormShow() override;
    // Chooses the period item of that code (901, 401, 402, 403, 999) and
    // presets both dates; an unknown code chooses nothing.
    void EscolhePeriodo(const QString& quadr);
    void PresetaEntidade(int empresa);
    // The person list opens on this person (QARPA_CARGOS.CODIGO).
    void PresetaPessoa(int codigo) { pessoa_ = codigo; }
    void EditEmpresaExit();
    void btnlocempresaClick();
    void RzBitBtn2Click();  // add
    void RzBitBtn1Click();  // remove
    void ReplicarClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    const PeriodoTermo* periodoEscolhido() const;
    void presetaDatas();
    Termo termoAtual() const;
    void reabreTermos();
    void selecionaTermo(const Termo& termo);

    TDM& dm_;
    std::optional<int> pessoa_;
    GradeDados* DBGrid2;
    GradeDados* DBGrid1;
    GrupoOpcoes* box;
    QLineEdit* EditEmpresa;
    QToolButton* btnlocempresa;
    EditData* DtIni;
    EditData* DtFim;
    QPushButton* RzBitBtn2;
    QPushButton* RzBitBtn1;
    QMenu* PopupMenu1;
};

}  // namespace qarpa
