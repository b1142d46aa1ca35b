/*
 * Builds the Annex VII window from a title band, a period line whose date fields stay hidden until
 * a run, and a progress panel handed to the base window. Executa works in a fixed order. It shows
 * the period and validates the payables in one progress pass, stopping on a false result or a
 * refusal. It then computes the captions and lines in a second pass and lays out the document,
 * with any exception reported as an error and ending the run. Last it warns about entries outside
 * the lines and opens the preview with a spreadsheet export.
 */
#include "reports/janelas/TFrmRREO07.h"

#include "data/BaseDados.h"
#include "data/firebird/Conexao.h"
#include "errors/TipoErro.h"
#include "errors/Trata_ErroGravacao.h"
#include "reports/calculo/ExecucaoRREO07.h"
#include "reports/janelas/PainelAndamento.h"
#include "reports/janelas/PreviaRelatorio.h"
#include "reports/layouts/LayoutRREO07.h"
#include "reports/planilha/PlanilhasRelatorios.h"

#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace qarpa {

// Set by each constructor, so it points at the newest window; the destructor clears it only while
// it still points at that window.
TFrmRREO07* FrmRREO07 = nullptr;

namespace {

const QString TituloRelatorio = QString::fromUtf8("RREO - Anexo VII - Demonstrativo dos Restos a Pagar por Poder e Órgão");

// Read-only, centred date fields that the window fills from DT1 and DT2; the user never types in
// them.
QLineEdit* CampoData(const char* nome, QWidget* pai) {
    auto* campo = new QLineEdit(pai);
    campo->setObjectName(QString::fromLatin1(nome));
    campo->setReadOnly(true);
    campo->setFixedWidth(100);
    campo->setAlignment(Qt::AlignCenter);
    return campo;
}

}  // namespace

TFrmRREO07::TFrmRREO07(ServicosRelatorio servicos, QWidget* parent)
    : JanelaRelatorio(servicos, parent) {
    setObjectName(QStringLiteral("FrmRREO07"));
    setWindowTitle(QStringLiteral("RREO - Anexo VII"));
    setFixedSize(976, 426);
    // Application-modal, so no other window takes input while the report runs.
    setWindowModality(Qt::ApplicationModal);

    auto* titulo = new QLabel(QString::fromUtf8("Restos a Pagar por Poder e Órgâo"), this);
    titulo->setObjectName(QStringLiteral("PnlTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setFont(QFont(QStringLiteral("Tahoma"), 14, QFont::Bold));
    titulo->setStyleSheet(QStringLiteral("background: #1f3b5c; color: white; padding: 12px;"));

    auto* painel = new QGroupBox(this);
    painel->setObjectName(QStringLiteral("GroupPeriodo"));
    PnlPeriodo = new QLabel(painel);
    PnlPeriodo->setObjectName(QStringLiteral("PnlPeriodo"));
    DtIni = CampoData("DtIni", painel);
    DtFim = CampoData("DtFim", painel);
    auto* linha = new QHBoxLayout(painel);
    linha->addStretch(1);
    linha->addWidget(PnlPeriodo);
    linha->addWidget(DtIni);
    linha->addWidget(new QLabel(QString::fromUtf8(" até "), painel));
    linha->addWidget(DtFim);
    linha->addStretch(1);
    // Kept hidden, so before a run the group shows only an empty label; Executa fills and shows
    // them.
    DtIni->hide();
    DtFim->hide();

    andamento_ = new PainelAndamento(this);
    defineAndamento(andamento_);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(titulo);
    coluna->addStretch(1);
    coluna->addWidget(painel, 0, Qt::AlignCenter);
    coluna->addStretch(1);
    coluna->addWidget(andamento_);

    // Centres the fixed-size window on the primary screen's available area; with no screen it
    // stays where the base placed it.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    FrmRREO07 = this;
}

TFrmRREO07::~TFrmRREO07() {
    if (FrmRREO07 == this) FrmRREO07 = nullptr;
}

void TFrmRREO07::Executa() {
    // Copied once at the start; the export lambda below captures this copy by value.
    const PeriodoRelatorio periodo{DT1, DT2};
    PnlPeriodo->setText(QString::fromUtf8("Período de Referência"));
    DtIni->setText(DataComBarras(DT1));
    DtFim->setText(DataComBarras(DT2));
    DtIni->show();
    DtFim->show();

    TDM& dm = servicos_.dm;
    std::optional<QString> recusa;
    // Validation gets its own pass with a single step; a false result from calcula ends the run
    // here with nothing more shown by this method.
    const bool validado = andamento_->calcula(dm.opcoesHost(), [&recusa](fb::Conexao& conexao, const relatorio::Andamento& andamento) {
        andamento(QString::fromUtf8("Conferindo os restos a pagar"), 0, 1);
        recusa = ValidaRREO07(conexao);
    });
    if (!validado) return;
    // A refusal text from ValidaRREO07 is shown as a warning, and nothing is computed.
    if (recusa) {
        servicos_.dialogos.mensagem({QString::fromUtf8("Atenção"), *recusa, Icone::Aviso, Dono::Aplicacao});
        return;
    }

    RelatorioRREO07 relatorio;
    std::optional<relatorio::Documento> documento;
    try {
        // Inside the try, so a failure while building the captions also goes to
        // Trata_ErroGravacao. Their y1 is what the calculation reads.
        relatorio.legendas = LegendasDoPeriodo(dm, periodo);
        const bool calculado = andamento_->calcula(dm.opcoesHost(), [&](fb::Conexao& conexao, const relatorio::Andamento& andamento) {
            andamento(QString::fromUtf8("Calculando Relatório do Anexo 07: lendo os poderes e órgãos"), 0, 0);
            // With feitos 0 the panel shows the summing message; with feitos 3 and total 40 it
            // shows "linha 3 de 40".
            relatorio.calculo = RESTOS_NRP_RP(conexao, relatorio.legendas.y1, periodo.DT2, [&andamento](int feitos, int total) {
                // The value queries run after the first report, the lines after the others.
                andamento(feitos == 0 ? QString::fromUtf8("Calculando Relatório do Anexo 07: somando os restos a pagar")
                                      : QString::fromUtf8("Calculando Relatório do Anexo 07: linha %1 de %2").arg(feitos).arg(total),
                          feitos, total);
            });
        });
        if (!calculado) return;
        // An empty result from monta means no document was built, and the run ends without a
        // preview.
        documento = andamento_->monta([&relatorio](const relatorio::AndamentoPaginas& andamento) {
            return DocumentoRREO07(relatorio.legendas, relatorio.calculo.linhas, andamento);
        });
        if (!documento) return;
    } catch (const std::exception& erro) {
        Trata_ErroGravacao(MensagemDoErro(erro), servicos_.dialogos, servicos_.consultas, servicos_.acoes);
        return;
    }

    // An empty text means every entry falls in some line, so no warning is shown.
    if (const QString aviso = AvisoForaDoRelatorio(relatorio.calculo.fora); !aviso.isEmpty())
        servicos_.dialogos.mensagem({QString::fromUtf8("Atenção"), aviso, Icone::Aviso, Dono::Aplicacao});
    // Checked after the warning, so a run cancelled by then opens no preview.
    if (cancelado()) return;
    // The export lambda holds relatorio by reference; that holds because Executa lasts until the
    // preview is closed.
    MostraPrevia(std::move(*documento), ZoomPreviaRREO07, TituloRelatorio, servicos_.dialogos, this,
                 [&relatorio, periodo](const QString& arquivo) {
                     relatorio::GravaPlanilha(relatorio::PlanilhaRREO07(relatorio, periodo), arquivo);
                 });
}

}  // namespace qarpa
