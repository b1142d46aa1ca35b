/*
 * Edits the court revenue code (COD_TCE) of the FUNDEB deduction rows of RECORC_DEDUCOES whose
 * revenue begins with 95, in a grid that stays read-only until Alterar is pressed. FormShow
 * reopens both datasets and locks the screen; BtnAlterarClick puts the dataset in edit and opens
 * the grid; F2 then runs the revenue picker, whose analytic code goes into COD_TCE. Confirmar
 * saves through the data module and Cancelar discards, both ending in navega. CdsNomeRec only
 * feeds the read-only NOMEREC column, looked up row by row by CODRE.
 */
#include "registers/TFrmReceitaFundeb.h"

#include "data/BaseDados.h"
#include "registers/TFrmLocReceitaFundeb.h"
#include "ui/Componentes.h"
#include "ui/ExecutaModal.h"
#include "ui/GradeDados.h"
#include "ui/TravaTela.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace qarpa {

TFrmReceitaFundeb::TFrmReceitaFundeb(TDM& dm, QWidget* parent)
    : JanelaModal(QString::fromUtf8("Classificação de Receitas do Fundeb"), parent),
      CdsReceitaFundeb(QStringLiteral("CdsReceitaFundeb"), dm.Conexao, dm.Transacao),
      CdsNomeRec(QStringLiteral("CdsNomeRec"), dm.Conexao, dm.Transacao),
      dm_(dm) {
    setObjectName(QStringLiteral("FrmReceitaFundeb"));
    // LIKE '95%' keeps only the rows whose CODRE_REF starts with 95.
    CdsReceitaFundeb.CommandText = QStringLiteral("SELECT * FROM RECORC_DEDUCOES WHERE CODRE_REF LIKE '95%'");
    CdsReceitaFundeb.TabelaAtualizacao = QStringLiteral("RECORC_DEDUCOES");
    // The statement has no order of its own: the list is shown by revenue and line.
    CdsReceitaFundeb.setCamposIndice(QStringLiteral("CODRE_REF;FICHA"));
    CdsNomeRec.CommandText = QStringLiteral("SELECT * FROM RECTAB");

    // NOMEREC is not a column of the statement: each row's value is computed by nomeDaReceita from
    // that row's CODRE.
    dbgrid1 = new GradeDados(
        CdsReceitaFundeb,
        {{QStringLiteral("CODRE_REF"), QStringLiteral("Receita")},
         {QStringLiteral("FICHA"), QString::fromUtf8("Ficha Dedução"), 80},
         {QStringLiteral("CODRE"), QString::fromUtf8("Receita Dedução")},
         {QStringLiteral("NOMEREC"), QString::fromUtf8("Descr. Receita Dedução"), 353, false, false,
          [this](int linha) { return nomeDaReceita(linha); }},
         {QStringLiteral("VALOR"), QStringLiteral("Valor")},
         {QStringLiteral("COD_TCE"), QStringLiteral("Receita QAR (F2)"), 145}},
        this);
    dbgrid1->setObjectName(QStringLiteral("dbgrid1"));
    // F2 is caught on the grid itself; AbreReceitas drops it while the window is in navigation.
    connect(dbgrid1, &GradeDados::teclaPressionada, this, [this](int tecla) {
        if (tecla == Qt::Key_F2) AbreReceitas();
    });
    corpo()->addWidget(dbgrid1, 1);

    BtnAlterar = criaBotao(QStringLiteral("BtnAlterar"), QStringLiteral("&Alterar"));
    btnok = criaBotao(QStringLiteral("btnok"), QStringLiteral("&Confirmar"));
    btncancel = criaBotao(QStringLiteral("btncancel"), QStringLiteral("Cancela&r"));
    BtnSair = colocaBotoes({BtnAlterar, btnok, btncancel});
    connect(BtnAlterar, &QPushButton::clicked, this, &TFrmReceitaFundeb::BtnAlterarClick);
    defineEdicao(btnok, [this] { btnokClick(); }, btncancel, [this] { btncancelClick(); }, dm_.dialogos());
    resize(1000, 480);
}

// The lookup field NOMEREC: the revenue table's name of the deduction revenue.
QString TFrmReceitaFundeb::nomeDaReceita(int linha) const {
    // A row without CODRE, or a CdsNomeRec not yet opened, gives an empty name; a code that RECTAB
    // lacks also gives an empty name through value_or.
    const Valor codre = CdsReceitaFundeb.valorEm(linha, CdsReceitaFundeb.indiceCampoExistente(QStringLiteral("CODRE")));
    if (!codre || !CdsNomeRec.ativo()) return QString();
    return CdsNomeRec.procura(QStringLiteral("CODRE"), {codre}, QStringLiteral("NOMRE")).value_or(QString());
}

void TFrmReceitaFundeb::FormShow() {
    setWindowTitle(TDM::CaptionForm());
    TravaTela(*this);
    // The names are opened before the deduction rows, so when the rows load nomeDaReceita finds
    // CdsNomeRec active instead of returning empty.
    CdsNomeRec.Close();
    CdsNomeRec.Open();
    CdsReceitaFundeb.Close();
    CdsReceitaFundeb.Open();
    dbgrid1->setEdicao(false);
}

void TFrmReceitaFundeb::BtnAlterarClick() {
    // An empty list gives a message only: no edit is started and the screen stays locked.
    if (CdsReceitaFundeb.vazio()) {
        dm_.dialogos().mensagem({QString(), QString::fromUtf8("Não há registros para alterar!!!"), Icone::Nenhum});
        return;
    }
    LiberaTela(*this);
    CdsReceitaFundeb.edita();
    dbgrid1->setEdicao(true);
    dbgrid1->setEnabled(true);
    dbgrid1->setFocus();
}

void TFrmReceitaFundeb::AbreReceitas() {
    // An enabled Alterar means the window is in navigation, where F2 does nothing.
    if (BtnAlterar->isEnabled()) return;
    TFrmLocReceitaFundeb receitas(this);
    receitas.abreEm(QStringLiteral("CODRE"), CdsReceitaFundeb.valor(QStringLiteral("COD_TCE")));
    if (ExecutaModal(receitas) != QDialog::Accepted) return;
    // A synthetic code (TIPO 'S') is refused and COD_TCE keeps its value.
    if (receitas.CdsRec.texto(QStringLiteral("TIPO")) == QLatin1String("S")) {
        dm_.dialogos().mensagem({QString(), QString::fromUtf8("Receita não pode ser sintética!!!"), Icone::Nenhum});
        return;
    }
    // Puts the dataset back in edit when it has returned to navigation, so setValor has a row in
    // edit.
    if (CdsReceitaFundeb.estado() == EstadoDataset::Navegacao) CdsReceitaFundeb.edita();
    CdsReceitaFundeb.setValor(QStringLiteral("COD_TCE"), receitas.CdsRec.valor(QStringLiteral("CODRE")));
}

void TFrmReceitaFundeb::btnokClick() {
    // On failure FalhaGravacao builds the message from the dataset, and the window stays in edit
    // so the user can correct or cancel.
    if (!dm_.GravaAlteracoes(CdsReceitaFundeb)) {
        dm_.dialogos().mensagem(
            {QStringLiteral("Erro"),
             dm_.FalhaGravacao(QStringLiteral("Erro ao alterar o(s) registro(s)!!!"), CdsReceitaFundeb), Icone::Erro});
        return;
    }
    navega();
    dm_.dialogos().mensagem(
        {QStringLiteral("OK"), QStringLiteral("Registro(s) alterado(s) com sucesso!!!"), Icone::Informacao});
}

void TFrmReceitaFundeb::btncancelClick() {
    // Outside editing Cancelar closes the window; while editing it only discards the pending
    // changes and returns to navigation.
    if (BtnAlterar->isEnabled()) {
        reject();
        return;
    }
    dm_.DescartaAlteracoes(CdsReceitaFundeb);
    navega();
}

void TFrmReceitaFundeb::navega() {
    TravaTela(*this);
    dbgrid1->setEnabled(true);
    dbgrid1->setEdicao(false);
}

TFrmReceitaFundeb::~TFrmReceitaFundeb() {
    // Runs in the destructor body, while CdsReceitaFundeb and CdsNomeRec still exist, since
    // members are destroyed only after it.
    DesmontaAntesDosDados(*this);
}

}  // namespace qarpa
