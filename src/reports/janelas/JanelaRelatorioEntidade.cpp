/*
 * Builds the report window for one entity choice and runs the report in its stages. The
 * preparation runs on this thread and gives the stages. The statements then run through the
 * progress panel, and the layout follows. Last comes the preview, fitted to the page width and
 * offering the spreadsheet writer. A refusal in preparation shows its box and becomes the silent
 * abort. Once a cancel has come, each later stage is skipped.
 */
#include "reports/janelas/JanelaRelatorioEntidade.h"

#include "common/Excecoes.h"
#include "data/BaseDados.h"
#include "reports/calculo/RelatorioRecusado.h"
#include "reports/janelas/PainelAndamento.h"
#include "reports/janelas/PreviaRelatorio.h"

#include <QLabel>
#include <QVBoxLayout>

namespace qarpa {

JanelaRelatorioEntidade::JanelaRelatorioEntidade(ServicosRelatorio servicos, relatorio::EscolhaEntidade escolha,
                                                 const Descricao& descricao, QWidget* parent)
    : JanelaRelatorio(servicos, parent),
      escolha_(std::move(escolha)),
      preparo_(descricao.preparo),
      titulo_(descricao.titulo),
      andamento_(new PainelAndamento(this))
{
    setObjectName(QString::fromLatin1(descricao.nome));
    setWindowTitle(descricao.legenda);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(640, 200);
    auto* painel = new QLabel(descricao.painel, this);
    painel->setObjectName(QStringLiteral("PnlTitulo"));
    painel->setAlignment(Qt::AlignCenter);
    painel->setFont(QFont(QStringLiteral("Tahoma"), 14, QFont::Bold));
    painel->setStyleSheet(QStringLiteral("background: #1f3b5c; color: white; padding: 12px;"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(painel);
    coluna->addStretch(1);
    coluna->addWidget(andamento_);
    // The base window's cancel reaches the panel only through this call; the member andamento_
    // here is a separate pointer to the same panel.
    defineAndamento(andamento_);
}

void JanelaRelatorioEntidade::Executa()
{
    Etapas etapas;
    try {
        etapas = preparo_(servicos_.dm, DT1, DT2, escolha_);
    } catch (const relatorio::RelatorioRecusado& recusa) {
        servicos_.dialogos.mensagem(recusa.caixa());
        throw Abortado();
    }
    // False means a cancel, so the run ends with no layout and no preview.
    if (!andamento_->calcula(servicos_.dm.opcoesHost(), etapas.leitura)) return;
    std::optional<relatorio::Documento> documento = andamento_->monta(etapas.montagem);
    // Checked again, because a cancel can arrive after the last page has been laid out.
    if (!documento || cancelado()) return;
    MostraPrevia(std::move(*documento), ZoomLarguraPagina, titulo_, servicos_.dialogos, this, etapas.planilha);
}

}  // namespace qarpa
