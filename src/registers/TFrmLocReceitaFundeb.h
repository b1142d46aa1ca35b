#pragma once
// The picker "Receitas do Fundeb": the court's nineteen FUNDEB deduction
// codes, synthetic ones in blue. The caller reads TIPO and CODRE of the
// current row of CdsRec after OK.
#include "data/dataset/Dataset.h"
#include "ui/JanelaEscolha.h"

namespace qarpa {

class TFrmLocReceitaFundeb : public JanelaEscolha {
    Q_OBJECT
public:
    explicit TFrmLocReceitaFundeb(QWidget* parent = nullptr);
    ~TFrmLocReceitaFundeb() override;

    Dataset CdsRec;

    void FormShow() override;

};

}  // namespace qarpa
