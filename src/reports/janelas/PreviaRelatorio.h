#pragma once
// The report preview: Qt's print preview, modal and maximised, at the
// report's zoom, whose print button reaches the printer dialog, with a
// "Salvar PDF…" action that writes the same pages as PDF.
#include "common/Dialogos.h"
#include "reports/motor/Documento.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace qarpa {

// The zoom that fits the page's width into the preview.
inline constexpr int ZoomLarguraPagina = 0;

class PreviaRelatorio : public QPrintPreviewDialog {
    Q_OBJECT
public:
    // The printer must outlive the preview; it is set to the report's paper.
    PreviaRelatorio(QPrinter& impressora, relatorio::Documento documento, int zoomPorCento, const QString& titulo,
                    Dialogos& dialogos, QWidget* parent = nullptr);

    const relatorio::Documento& documento() const { return documento_; }
    double zoom() const;

    // Writes the pages under that name; failures are shown in a box.
    void SalvaPdf(const QString& arquivo);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void escolheArquivoPdf();

    int zoomPorCento_;
    relatorio::Documento documento_;
    QString titulo_;
    Dialogos& dialogos_;
};

// Opens the preview modally; returns when the user closes it.
void MostraPrevia(const relatorio::Documento& documento, int zoomPorCento, const QString& titulo, Dialogos& dialogos,
                  QWidget* parent);

}  // namespace qarpa
