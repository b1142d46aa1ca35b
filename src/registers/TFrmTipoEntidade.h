#pragma once
// The entity type picker "Tipo de Entidade": the court's eleven entity types
// in a read-only grid. The caller shows it with ExecutaModal and, after
// QDialog::Accepted, reads CODIGO of the current row of CdsTemp.
#include "data/dataset/Dataset.h"
#include "ui/JanelaEscolha.h"

namespace qarpa {

class TFrmTipoEntidade : public JanelaEscolha {
    Q_OBJECT
public:
    explicit TFrmTipoEntidade(QWidget* parent = nullptr);

    // CODIGO (integer) and DESCRICAO (text, 60), filled when shown.
    Dataset CdsTemp{QStringLiteral("CdsTemp")};

    void FormShow() override;

};

}  // namespace qarpa
