#include "registers/TFrmLocEmpresa.h"

#include "data/BaseDados.h"
#include "ui/GradeDados.h"

namespace qarpa {

TFrmLocEmpresa::TFrmLocEmpresa(TDM& dm, QWidget* parent)
    : JanelaEscolha(QStringLiteral("Pesquisa de Entidades"), parent),
      CdsLocEmpresa(QStringLiteral("CdsLocEmpresa"), dm.Conexao, dm.Transacao) {
    setObjectName(QStringLiteral("FrmLocEmpresa"));
    resize(520, 400);
    CdsLocEmpresa.CommandText = QStringLiteral("SELECT * FROM TABEMPRESA");

    colocaGrade(new GradeDados(CdsLocEmpresa,
                               {{QStringLiteral("EMPRESA"), QStringLiteral("Empresa")},
                                {QStringLiteral("NOME"), QStringLiteral("Nome"), 368}},
                               this));
}

void TFrmLocEmpresa::FormShow() { setWindowTitle(TDM::CaptionForm()); }

}  // namespace qarpa
