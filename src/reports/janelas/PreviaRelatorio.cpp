#include "reports/janelas/PreviaRelatorio.h"

#include "common/Excecoes.h"
#include "reports/motor/Desenho.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsView>
#include <QScrollBar>
#include <QPrintPreviewWidget>
#include <QToolBar>

namespace qarpa {

namespace {

QPrinter& PreparaImpressora(QPrinter& impressora, const relatorio::Documento& documento, const QString& titulo) {
    impressora.setDocName(titulo);
    impressora.setFullPage(true);
    impressora.setPageLayout(documento.pagina);
    return impressora;
}

}  // namespace

PreviaRelatorio::PreviaRelatorio(QPrinter& impressora, relatorio::Documento documento, int zoomPorCento,
                                 const QString& titulo, Dialogos& dialogos, QWidget* parent)
    : QPrintPreviewDialog(&PreparaImpressora(impressora, documento, titulo), parent, Qt::Window),
      zoomPorCento_(zoomPorCento),
      documento_(std::move(documento)),
      titulo_(titulo),
      dialogos_(dialogos) {
    setObjectName(QStringLiteral("PreviaRelatorio"));
    setWindowTitle(titulo);
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* destino) { relatorio::DesenhaDocumento(*destino, documento_); });
    if (auto* barra = findChild<QToolBar*>()) {
        QAction* salvar = barra->addAction(QString::fromUtf8("Salvar PDF…"));
        salvar->setObjectName(QStringLiteral("acaoSalvarPdf"));
        connect(salvar, &QAction::triggered, this, &PreviaRelatorio::escolheArquivoPdf);
    }
}

// The dialog sets its own zoom when it first shows; the report's comes after.
void PreviaRelatorio::showEvent(QShowEvent* evento) {
    QPrintPreviewDialog::showEvent(evento);
    if (auto* previa = findChild<QPrintPreviewWidget*>()) {
        if (zoomPorCento_ == ZoomLarguraPagina) {
            previa->setZoomMode(QPrintPreviewWidget::FitToWidth);
            return;
        }
        previa->setZoomMode(QPrintPreviewWidget::CustomZoom);
        previa->setZoomFactor(zoomPorCento_ / 100.0);
        // Lets the toolbar's zoom box show the new factor; the page is then read from its top left corner.
        previa->updatePreview();
        if (auto* vista = previa->findChild<QGraphicsView*>()) {
            vista->horizontalScrollBar()->setValue(vista->horizontalScrollBar()->minimum());
            vista->verticalScrollBar()->setValue(vista->verticalScrollBar()->minimum());
        }
    }
}

double PreviaRelatorio::zoom() const {
    const auto* previa = findChild<QPrintPreviewWidget*>();
    return previa ? previa->zoomFactor() : 0;
}

void PreviaRelatorio::SalvaPdf(const QString& arquivo) {
    try {
        relatorio::GravaPdf(documento_, arquivo, titulo_);
    } catch (const ErroArquivo& erro) {
        dialogos_.mensagem({QStringLiteral("Erro"), erro.mensagem(), Icone::Erro, Dono::Aplicacao});
    }
}

void PreviaRelatorio::escolheArquivoPdf() {
    const QString arquivo = QFileDialog::getSaveFileName(this, QString::fromUtf8("Salvar PDF"),
                                                         QDir::home().filePath(titulo_ + ".pdf"),
                                                         QStringLiteral("PDF (*.pdf)"));
    if (!arquivo.isEmpty()) SalvaPdf(arquivo);
}

void MostraPrevia(const relatorio::Documento& documento, int zoomPorCento, const QString& titulo, Dialogos& dialogos,
                  QWidget* parent) {
    QPrinter impressora(QPrinter::HighResolution);
    PreviaRelatorio previa(impressora, documento, zoomPorCento, titulo, dialogos, parent);
    previa.setWindowState(previa.windowState() | Qt::WindowMaximized);
    previa.exec();
}

}  // namespace qarpa
