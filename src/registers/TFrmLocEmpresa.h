#pragma once
// The entity lookup "Pesquisa de Entidades": a read-only list of entities
// (EMPRESA, NOME) to pick one from. It does not fill itself; the caller
// sets the statement and reads the chosen row:
//
//     TFrmLocEmpresa lookup(dm, this);
//     lookup.CdsLocEmpresa.Close();
//     lookup.CdsLocEmpresa.CommandText = "SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA";
//     lookup.CdsLocEmpresa.Open();
//     if (ExecutaModal(lookup) == QDialog::Accepted)
//         entidade = lookup.CdsLocEmpresa.texto("EMPRESA");
//
// The window is freed with its scope, whatever the result.
#include "data/DatasetCliente.h"
#include "ui/JanelaEscolha.h"

namespace qarpa {

class TDM;

class TFrmLocEmpresa : public JanelaEscolha {
    Q_OBJECT
public:
    explicit TFrmLocEmpresa(TDM& dm, QWidget* parent = nullptr);

    // On the data module's host connection; "SELECT * FROM TABEMPRESA" until
    // the caller sets its own statement.
    DatasetCliente CdsLocEmpresa;

    void FormShow() override;
};

}  // namespace qarpa
